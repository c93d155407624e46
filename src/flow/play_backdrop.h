#pragma once
// The backdrop behind the board: the five to choose from, the one on show (remembered for the
// next runs), and its size, which follows the board camera.
#include <vector>

#include "catalogue/lazy_picture.h"
#include "flow/part_operations.h"
#include "platform/render/renderers.h"
#include "platform/scene/object.h"

class PlayBackdrop {
  public:
    // Set in the scene: the backdrop behind the board, and the backdrops to choose from, painted
    // when first shown.
    eng::Handle<eng::SpriteRenderer> bgTextureRend;
    std::vector<LazyPicture> bgTextures;

    // The next backdrop, remembered for the next runs.
    void ChangeBgTexture();
    // The stored backdrop (taken round the list when it lies beyond it).
    void showStored();
    // The backdrop follows the board camera's size.
    void ScaleBgRend(float camScale);
    // A window grown wider than the backdrop on show was cut for gets the backdrop again, while
    // `playScreen` is shown.
    void followWindow(const eng::SceneObject* playScreen);
    int current() const { return currentBgTexID; }

    static const PartOperations<PlayBackdrop>& operations();

  private:
    void show(int index);
    int currentBgTexID = 0;
    // The window's shape the backdrop on show was cut for.
    float bgTextureAspect = 0;
};
