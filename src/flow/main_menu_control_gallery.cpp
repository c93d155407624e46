// Keeping the gallery current: best-time badges, check marks and lock overlays.
#include <stdexcept>
#include <string>

#include "flow/main_menu_control.h"
#include "flow/scene_wiring.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "progress/stored_keys.h"

namespace {

constexpr double lockRefreshAfterGallery = 1;
constexpr double lockRefreshAfterVideo = 1;
// Children of a gallery tile.
constexpr int checkMarkChild = 2, badgeChild = 3;

[[noreturn]] void missing(const std::string& what) {
    throw std::logic_error("gallery: " + what);
}

// Throws rather than returning null, so callers can use the reference unchecked; a null parent
// gives the same error without a parent name.
eng::SceneObject& childOf(const eng::SceneObject* parent, int index, const char* what) {
    eng::SceneObject* c = parent ? parent->child(index) : nullptr;
    if (!c) missing(std::string("no ") + what + (parent ? " under " + parent->name : ""));
    return *c;
}

} // namespace

// Rereads best times and check marks from the store at once, but leaves the lock overlays to
// proveraLockGo a second later. An unset overlay or missing child throws and ends the refresh
// partway.
void MainMenuControl::CheckLocked() {
    invoke("proveraLockGo", lockRefreshAfterGallery);
    counter = 0;
    for (size_t i = 0; i < lockGO.size(); ++i) {
        if (!lockGO[i]) missing("lock overlay " + std::to_string(i) + " is not set");
        eng::SceneObject& badge = childOf(lockGO[i]->parent(), badgeChild, "badge");
        // Hidden first, so a picture with no stored best time shows no badge.
        badge.setActive(false);
        StoredValue best(keys::bestTime, int(i));
        if (best.exists()) {
            badge.setActive(true);
            if (i < vremena.size() && vremena[i])
                vremena[i]->text = eng::formatTimeSpan(best.getInt());
        }
    }

    // The tiles are numbered across the whole content, so tile n shows picture n's mark.
    eng::Transform& content = wired(contentPuzzle, "contentPuzzle");
    for (int p = 0; p < content.childCount(); ++p) {
        const eng::SceneObject& slot = content.getChild(p)->gameObject();
        // Tiles are found by name from "1", one fewer than the slot's children. With two slots of
        // 5 children each, the first holds pictures 0 to 3 and the second's tile "1" is picture 4.
        for (int a = 1; a < slot.childCount(); ++a) {
            eng::SceneObject* tile = slot.find(std::to_string(a));
            if (!tile) missing("no tile " + std::to_string(a) + " under " + slot.name);
            const int n = counter++;
            childOf(tile, checkMarkChild, "check mark")
                .setActive(StoredValue(keys::checkCheckMark, n).getInt() == 1);
        }
    }
}

// Unlike CheckLocked, skips unset overlays. Picture 5 lies outside the lockable ranges, so its
// overlay stays off; picture 6 follows its stored lock.
void MainMenuControl::proveraLockGo() {
    for (size_t i = 0; i < lockGO.size(); ++i) {
        if (!lockGO[i]) continue;
        lockGO[i]->setActive(false);
        if (isLockable(int(i))) lockGO[i]->setActive(isLocked(int(i)));
    }
}

// The stored locks are read when the delayed call runs, not now.
void MainMenuControl::CheckRemoveLocks() {
    invoke("proveraLockGo", lockRefreshAfterVideo);
    eng::log("proveraLockGo");
}

void MainMenuControl::RefreshHintsDisplay() {
    StoredValue(keys::numberOfHints).setInt(numberOfHints);
}
