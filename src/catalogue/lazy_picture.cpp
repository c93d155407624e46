/*
 * Makes a sprite on demand and tracks it through two pointers in a shared state: held keeps it in
 * memory, alive only watches it.
 */
#include "catalogue/lazy_picture.h"

#include <stdexcept>
#include <utility>

LazyPicture::LazyPicture(Source source) : state(std::make_shared<State>()) {
    if (!source) throw std::invalid_argument("LazyPicture: no source");
    state->source = std::move(source);
}

LazyPicture LazyPicture::of(std::shared_ptr<eng::Sprite> sprite) {
    if (!sprite) throw std::invalid_argument("LazyPicture: no sprite");
    LazyPicture picture;
    picture.state = std::make_shared<State>();
    picture.state->alive = sprite;
    picture.state->held = std::move(sprite);
    return picture;
}

bool LazyPicture::loaded() const {
    return state && !state->alive.expired();
}

std::shared_ptr<eng::Sprite> LazyPicture::sprite() const {
    if (!state) return nullptr;
    if (auto shown = state->alive.lock()) {
        // Takes the hold again after a release, so the sprite stays when the board that kept it
        // goes.
        state->held = shown;
        return shown;
    }
    auto made = state->source();
    // Thrown before the state changes, so the next call tries the source again.
    if (!made) throw std::runtime_error("LazyPicture: the source made no picture");
    state->alive = made;
    state->held = made;
    return made;
}

void LazyPicture::release() const {
    // A ready picture has no source to make it again, so it keeps its hold.
    if (state && state->source) state->held.reset();
}
