/*
 * Calls the host's continue method with one empty string as its argument.
 */
#include "shell/main_scene.h"

#include <string>

#include "host/host_contract.h"

void askHostToContinue(eng::HostActivity& host) {
    const std::array<eng::HostArg, 1> args{std::string()};
    host.call(HostMethod::prikaziContinue, args);
}
