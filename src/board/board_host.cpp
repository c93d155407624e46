/*
 * Pairs a plain host pointer with a handle to its behaviour, so lookups and delayed calls stop
 * once that behaviour is gone.
 */
#include "board/board_host.h"

#include "platform/scene/engine.h"

int BoardHost::selectedImage = 0;
bool BoardHost::useRot = false;
bool BoardHost::save = false;
eng::Handle<eng::Behaviour> BoardHost::owner;
BoardHost* BoardHost::host = nullptr;
long long BoardHost::backKeyFrame = -1;

BoardHost* BoardHost::current() {
    // host itself is not reset, so the handle alone decides whether it may be used.
    return owner ? host : nullptr;
}

void BoardHost::attach(eng::Behaviour& behaviour, BoardHost& boardHost) {
    owner = &behaviour;
    host = &boardHost;
}

bool BoardHost::takeBackKey() {
    const long long frame = eng::engine().frameCount();
    if (frame == backKeyFrame) return false;
    backKeyFrame = frame;
    return true;
}

void BoardHost::invokeOnHost(std::string_view operation, double delay) {
    if (current()) owner->invoke(operation, delay);
}
