/*
 * Redraws the gallery's tiles from the store, which holds the truth; nothing but a running tile
 * number is kept here. showRecords sets badges and check marks at once, while proveraLockGo sets
 * the padlocks and is mostly reached through a delayed call by name on the owner. Handles that
 * showRecords cannot do without throw a logic_error when they are missing.
 */
#include "flow/gallery.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/render/renderers.h"
#include "progress/progress_entries.h"
#include "progress/stored_keys.h"

namespace {

constexpr double lockRefreshAfterGallery = 1;
constexpr double lockRefreshAfterVideo = 1;
// Children of a gallery tile.
constexpr int checkMarkChild = 2, badgeChild = 3;

struct LockGroup {
    int first, last;
};
constexpr LockGroup lockGroups[] = {{6, 11}, {18, 23}, {33, 40}};

[[noreturn]] void missing(const std::string& what) {
    throw std::logic_error("gallery: " + what);
}

// Returns a child that is sure to exist: a null parent or a missing child throws, with the
// parent's name in the message when there is one.
eng::SceneObject& childOf(const eng::SceneObject* parent, int index, const char* what) {
    eng::SceneObject* c = parent ? parent->child(index) : nullptr;
    if (!c) missing(std::string("no ") + what + (parent ? " under " + parent->name : ""));
    return *c;
}

} // namespace

bool isLockable(int picture) {
    for (const LockGroup& g : lockGroups)
        if (picture >= g.first && picture <= g.last) return true;
    return false;
}

bool isLocked(int picture) {
    // Lock entries are numbered from 1 and pictures from 0, so picture 6 reads entry 7. A picture
    // outside the groups is never locked, whatever the store says.
    return isLockable(picture) && StoredValue(keys::slika, picture + 1).getString() == keys::locked;
}

void Gallery::CheckLocked() {
    owner.invoke("proveraLockGo", lockRefreshAfterGallery);
    showRecords();
}

void Gallery::showRecords() {
    counter = 0;
    for (size_t i = 0; i < padlocks.size(); ++i) {
        if (!padlocks[i]) missing("lock overlay " + std::to_string(i) + " is not set");
        eng::SceneObject& badge = childOf(padlocks[i]->parent(), badgeChild, "badge");
        // Hidden first, so a tile whose time or photo is gone loses a badge shown by an earlier
        // refresh.
        badge.setActive(false);
        if (const std::optional<int> best = storedSeconds(StoredValue(keys::bestTime, int(i)));
            best && holds(int(i))) {
            badge.setActive(true);
            if (i < bestTimeLabels.size() && bestTimeLabels[i])
                bestTimeLabels[i]->text = eng::formatTimeSpan(*best);
        }
    }

    // The tiles are numbered across the whole content, so tile n shows picture n's mark.
    if (!contentPuzzle) missing("contentPuzzle is not set");
    for (int p = 0; p < contentPuzzle->childCount(); ++p) {
        const eng::SceneObject& slot = contentPuzzle->getChild(p)->gameObject();
        // The tiles are found by the names "1", "2" and so on, and a slot has one child more than
        // it has tiles. With 10 children, the first slot gives tiles "1" to "9" the numbers 0 to
        // 8, and the next slot goes on from 9.
        for (int a = 1; a < slot.childCount(); ++a) {
            eng::SceneObject* tile = slot.find(std::to_string(a));
            if (!tile) missing("no tile " + std::to_string(a) + " under " + slot.name);
            const int n = counter++;
            childOf(tile, checkMarkChild, "check mark")
                .setActive(StoredValue(keys::checkCheckMark, n).getInt() == 1 && holds(n));
        }
    }
}

void Gallery::proveraLockGo() {
    for (size_t i = 0; i < padlocks.size(); ++i) {
        // An unset padlock is passed over here, while showRecords throws for it.
        if (!padlocks[i]) continue;
        padlocks[i]->setActive(false);
        if (isLockable(int(i))) padlocks[i]->setActive(isLocked(int(i)));
    }
}

void Gallery::CheckRemoveLocks() {
    refreshLocksIn(lockRefreshAfterVideo);
    eng::log("proveraLockGo");
}

void Gallery::refreshLocksIn(double seconds) {
    owner.invoke("proveraLockGo", seconds);
}

void Gallery::dressUnlocked(int picture) {
    // The tile is looked up by the picture's number under the owner's object; without one there is
    // nothing to dress. Its first child is the frame, and the frame's first child is hidden as the
    // padlock.
    eng::SceneObject* tile = owner.gameObject().find(std::to_string(picture));
    if (!tile) return;
    eng::SceneObject& frame = *tile->child(0);
    frame.getComponent<eng::SpriteRenderer>()->sprite = puzzleUnlockedFrame;
    frame.child(0)->setActive(false);
}

const PartOperations<Gallery>& Gallery::operations() {
    static const PartOperations<Gallery> ops{
        partOp("CheckLocked", &Gallery::CheckLocked),
        partOp("proveraLockGo", &Gallery::proveraLockGo),
        partOp("CheckRemoveLocks", &Gallery::CheckRemoveLocks),
    };
    return ops;
}
