#pragma once
// Frame routines: C++20 coroutines that a behaviour starts and the engine
// resumes as the frames go by.
//
//     eng::Routine Piece::Snap() {
//         while (timer < 0.2f) { ...; co_await eng::nextFrame(); }
//         co_await eng::seconds(1);
//     }
//
// The first step runs inside startRoutine. Deactivating or destroying the
// behaviour's object stops its routines; a stopped routine never resumes.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Behaviour;

enum class Wait { None, NextFrame, EndOfFrame, Seconds };

// What the engine knows of one running routine.
struct RoutineState {
    std::coroutine_handle<> handle;
    Behaviour* owner = nullptr;
    std::string name;
    Wait wait = Wait::None;
    double until = 0;     // for Seconds: the time it may resume at
    long long since = 0;  // frame in which it started waiting
    bool running = false; // inside a step right now
    bool stopped = false;
    bool finished = false;
    ~RoutineState();
};

class Routine {
  public:
    struct promise_type {
        // Owned by the Routine and the engine; the coroutine frame is owned
        // by the state, so no cycle keeps either alive.
        RoutineState* state = nullptr;
        Routine get_return_object() {
            auto s = std::make_shared<RoutineState>();
            s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            state = s.get();
            return Routine(std::move(s));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { state->finished = true; }
        void unhandled_exception() {
            state->finished = true;
            throw;
        }
    };

    Routine() = default;
    const std::shared_ptr<RoutineState>& state() const { return st; }

  private:
    explicit Routine(std::shared_ptr<RoutineState> s) : st(std::move(s)) {}
    std::shared_ptr<RoutineState> st;
};

// A started routine, as its starter sees it: stop it, or ask whether it runs.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : st(std::move(s)) {}
    bool running() const;
    void stop();

  private:
    std::weak_ptr<RoutineState> st;
};

// Held by a routine whose end state matters (a piece snapping or flying home): when the
// routine is stopped before its end (its object hidden or destroyed), the frame is destroyed
// and `onStop` runs, guarded like any call into game code. The routine dismisses it when it
// reaches its end by itself.
//
//     eng::StopGuard landed([this] { putOnPlace(); });
//     while (...) co_await eng::endOfFrame();
//     landed.dismiss();
class StopGuard {
  public:
    explicit StopGuard(std::function<void()> onStop) : action(std::move(onStop)) {}
    StopGuard(const StopGuard&) = delete;
    StopGuard& operator=(const StopGuard&) = delete;
    ~StopGuard();
    void dismiss() { action = nullptr; }

  private:
    std::function<void()> action;
};

namespace detail {
struct WaitAwaiter {
    Wait kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
} // namespace detail

// Resume in the routine stage of the next frame.
inline detail::WaitAwaiter nextFrame() {
    return {Wait::NextFrame, 0};
}
// Resume after everything else of this frame has run, before drawing.
inline detail::WaitAwaiter endOfFrame() {
    return {Wait::EndOfFrame, 0};
}
// Resume in the first frame whose time has reached now + s.
inline detail::WaitAwaiter seconds(double s) {
    return {Wait::Seconds, s};
}

} // namespace eng
