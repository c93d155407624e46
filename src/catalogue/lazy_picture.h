#pragma once
// A full puzzle picture that is decoded only when it is played. At the
// gallery only thumbnails are in memory; a 1024 x 1024 picture is decoded
// when a board needs it and let go when the board ends. Copies of a handle
// share one picture, so the set a behaviour holds and the imported set copied
// from it decode a picture once between them.
#include <functional>
#include <memory>

#include "platform/render/sprite.h"

class LazyPicture {
  public:
    // Makes the sprite; throws with a message naming the picture when it cannot.
    using Source = std::function<std::shared_ptr<eng::Sprite>()>;

    // An empty place: the own picture before the player has picked one.
    LazyPicture() = default;
    explicit LazyPicture(Source source);
    // A picture already in memory, such as a photo the player picked; it is
    // kept until its place is given another picture.
    static LazyPicture of(std::shared_ptr<eng::Sprite> sprite);

    bool empty() const { return !state; }
    // Decoded and in memory.
    bool loaded() const;
    // Decodes on first use; nullptr for an empty place.
    std::shared_ptr<eng::Sprite> sprite() const;
    // Gives up this handle's hold. The memory goes once no board or image
    // shows the sprite any more; until then sprite() hands out the same one.
    void release() const;

  private:
    struct State {
        Source source; // empty for a picture that was handed over ready
        std::shared_ptr<eng::Sprite> held;
        std::weak_ptr<eng::Sprite> alive;
    };
    std::shared_ptr<State> state;
};
