#include "app/quit_signals.h"

#include <csignal>
#include <initializer_list>
#include <unistd.h>

namespace {

// Only what is safe in a signal handler: the signal becomes SIGTERM, which
// SDL's own handler turns into a quit event (and which ends the process as
// before while SDL is not running).
void asTerminate(int) {
    kill(getpid(), SIGTERM);
}

} // namespace

void quitOnHangUp() {
    struct sigaction action {};
    action.sa_handler = asTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGHUP, SIGQUIT}) {
        struct sigaction before {};
        // A signal ignored by whoever started the game (nohup) stays ignored.
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}
