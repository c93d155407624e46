#include "flow/play_backdrop.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "progress/stored_keys.h"

namespace {

// The camera size at which the backdrop is shown at its own size.
constexpr float backdropCameraSize = 6;

} // namespace

void PlayBackdrop::ChangeBgTexture() {
    if (bgTextures.empty()) return;
    show((currentBgTexID + 1) % int(bgTextures.size()));
    StoredValue(keys::currentBgID).setInt(currentBgTexID);
}

void PlayBackdrop::showStored() {
    if (bgTextures.empty()) return;
    const int count = int(bgTextures.size());
    // A stored index beyond the list (fewer backdrops than when it was stored) goes round it.
    show(((StoredValue(keys::currentBgID).getInt() % count) + count) % count);
}

void PlayBackdrop::show(int index) {
    const int before = currentBgTexID;
    currentBgTexID = index;
    const LazyPicture& shown = bgTextures[size_t(index)];
    if (bgTextureRend) {
        // A backdrop is cut to the window's shape when it is made.
        if (!shown.loaded()) bgTextureAspect = eng::Screen::aspect();
        bgTextureRend->sprite = shown.sprite();
    }
    // Only the backdrop on show stays in memory.
    if (before != index && before >= 0 && before < int(bgTextures.size()))
        bgTextures[size_t(before)].release();
}

void PlayBackdrop::followWindow(const eng::SceneObject* playScreen) {
    if (!bgTextureRend || !bgTextureRend->sprite || !playScreen || !playScreen->activeInHierarchy())
        return;
    const float aspect = eng::Screen::aspect();
    // Narrower windows show less of it, and one cut for this shape already holds all it can.
    if (aspect <= bgTextureAspect ||
        bgTextureRend->sprite->size().x >= 2 * backdropCameraSize * aspect)
        return;
    bgTextureRend->sprite.reset();
    bgTextures[size_t(currentBgTexID)].release();
    show(currentBgTexID);
}

void PlayBackdrop::ScaleBgRend(float camScale) {
    if (!bgTextureRend) return;
    const float s = camScale / backdropCameraSize;
    bgTextureRend->transform().setLocalScale({s, s, 1});
}

const PartOperations<PlayBackdrop>& PlayBackdrop::operations() {
    static const PartOperations<PlayBackdrop> ops{
        partOp("ChangeBgTexture", &PlayBackdrop::ChangeBgTexture),
    };
    return ops;
}
