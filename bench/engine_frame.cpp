// One frame of the engine with many behaviours: each with a running routine, or doing nothing.
#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"

namespace {

// Costs the engine two things a frame: an onUpdate call and the resumption of a routine.
class Spinner : public eng::Behaviour {
  public:
    float angle = 0;
    void onStart() override { startRoutine(Spin(), "Spin"); }
    void onUpdate() override { angle += static_cast<float>(eng::engine().deltaTime()); }
    // Never returns: each pass turns the object by one degree step and suspends until the next
    // frame. Without the co_await the loop would hang the engine.
    eng::Routine Spin() {
        for (;;) {
            transform().rotate({0, 0, 1});
            co_await eng::nextFrame();
        }
    }
};

void frameOfBehaviours(benchmark::State& state) {
    eng::Engine engine;
    const int count = static_cast<int>(state.range(0));
    engine.openScene("Bench", [&](eng::Scene& s) {
        for (int i = 0; i < count; ++i)
            s.create("spinner").addComponent<Spinner>();
    });
    // One frame runs untimed, so that work done only on the first frame stays out of the result.
    engine.step(1.0 / 60);
    for (auto _ : state)
        engine.step(1.0 / 60);
    // Counts one item per behaviour per frame, so the reported rate can be compared between
    // different counts.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(frameOfBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Behaviours that do nothing each frame, as most of a board's are (a piece waits for the pointer):
// the frame should not cost more for them.
void frameOfQuietBehaviours(benchmark::State& state) {
    // Overrides nothing but an empty onStart: it has no onUpdate of its own and starts no routine.
    struct Quiet : eng::Behaviour {
        void onStart() override {}
    };
    eng::Engine engine;
    const int count = static_cast<int>(state.range(0));
    engine.openScene("Bench", [&](eng::Scene& s) {
        for (int i = 0; i < count; ++i)
            s.create("quiet").addComponent<Quiet>();
    });
    engine.step(1.0 / 60);
    for (auto _ : state)
        engine.step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(frameOfQuietBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

void delayedCalls(benchmark::State& state) {
    eng::Engine engine;
    struct Ticker : eng::Behaviour {
        int ticks = 0;
        void Tick() { ++ticks; }
        // Ties the string "Tick" to the member function, which lets invokeRepeating ask for it by
        // name; the two strings must match. The table is static, so it is built once and shared by
        // all Tickers.
        const eng::Operations& operations() const override {
            static const eng::Operations ops{eng::op("Tick", &Ticker::Tick)};
            return ops;
        }
    };
    engine.openScene("Bench", [&](eng::Scene& s) {
        for (int i = 0; i < 1000; ++i)
            s.create("t").addComponent<Ticker>();
    });
    // The repeat interval equals the step's length, so about one call per Ticker falls due in each
    // frame, some 1000 a step.
    for (auto* t : engine.findObjectsOfType<Ticker>())
        t->invokeRepeating("Tick", 0, 1.0 / 60);
    for (auto _ : state)
        engine.step(1.0 / 60);
}
BENCHMARK(delayedCalls)->Unit(benchmark::kMicrosecond);

} // namespace
