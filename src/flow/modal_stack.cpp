/*
 * Keeps the open panels in a list whose last entry is the top one, and answers a back request by
 * running that entry's action. Opening a panel first removes its earlier entry, so it moves
 * instead of appearing twice.
 */
#include "flow/modal_stack.h"

#include <algorithm>

namespace {

bool onScreen(const eng::Handle<eng::SceneObject>& panel) {
    return panel && panel->activeInHierarchy();
}

} // namespace

void ModalStack::opened(eng::SceneObject* panel, BackAction onBack) {
    closed(panel);
    ++openCount;
    entries.push_back({panel, std::move(onBack)});
}

void ModalStack::openedUnder(eng::SceneObject* panel, eng::SceneObject* above, BackAction onBack) {
    closed(panel);
    auto at = std::find_if(entries.begin(), entries.end(),
                           [above](const Entry& e) { return e.panel.get() == above; });
    if (at == entries.end() || !onScreen(at->panel)) {
        opened(panel, std::move(onBack));
        return;
    }
    ++openCount;
    // Inserting before `above` keeps it on top: with A, B open, putting C under B gives A, C, B.
    entries.insert(at, {panel, std::move(onBack)});
}

void ModalStack::closed(eng::SceneObject* panel) {
    std::erase_if(entries, [panel](const Entry& e) { return !e.panel || e.panel.get() == panel; });
}

void ModalStack::dropClosed() {
    while (!entries.empty() && !onScreen(entries.back().panel))
        entries.pop_back();
}

bool ModalStack::back() {
    dropClosed();
    if (entries.empty()) return false;
    // Copied: the action may open or close panels.
    const BackAction action = entries.back().onBack;
    // The entry itself is not popped here; it goes when the action calls closed(), or later once
    // its panel is hidden.
    action();
    return true;
}

eng::SceneObject* ModalStack::top() const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (onScreen(it->panel)) return it->panel.get();
    return nullptr;
}
