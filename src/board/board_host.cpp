#include "board/board_host.h"

int BoardHost::selectedImage = 0;
bool BoardHost::useRot = false;
bool BoardHost::save = false;
eng::Handle<eng::Behaviour> BoardHost::owner;
BoardHost* BoardHost::host = nullptr;

BoardHost* BoardHost::current() {
    return owner ? host : nullptr;
}

void BoardHost::attach(eng::Behaviour& behaviour, BoardHost& boardHost) {
    owner = &behaviour;
    host = &boardHost;
}

void BoardHost::invokeOnHost(std::string_view operation, double delay) {
    if (current()) owner->invoke(operation, delay);
}
