#include "platform/scene/routine.h"

#include "platform/scene/engine.h"

namespace eng {

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

bool RoutineHandle::running() const {
    auto s = st.lock();
    return s && !s->stopped && !s->finished;
}

void RoutineHandle::stop() {
    auto s = st.lock();
    if (!s || s->stopped) return;
    s->stopped = true;
    // A routine stopping itself is destroyed once its step returns.
    if (!s->running && s->handle) {
        s->handle.destroy();
        s->handle = nullptr;
    }
}

StopGuard::~StopGuard() {
    if (!action) return;
    // A destructor must not throw: the guard logs what went wrong, as the engine does.
    Engine::guarded("a stopped routine's end", action);
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState& s = *h.promise().state;
    s.wait = kind;
    s.since = Engine::current().frameCount();
    s.until = Engine::current().time() + seconds;
}

} // namespace eng
