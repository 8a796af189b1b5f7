/*
 * Times three everyday jobs of the framework: sending a message to many subscribers, a tick of the
 * throttle handler and decoding a long text into floats. Each benchmark makes its own objects
 * before the loop, so that only the job itself is timed.
 */
#include "engine/EngineOptions.h"
#include "engine/system/Base64.h"
#include "framework/diagnostics/DiagnosticManager.h"
#include "framework/diagnostics/ThrottleHandler.h"
#include "framework/lifecycle/LaunchOptions.h"
#include "framework/messaging/Dispatcher.h"
#include "framework/util/Base64Helper.h"

#include <benchmark/benchmark.h>

namespace plinth {

namespace {

struct MessagePing : AMessage<int> {};

struct Unit : Tracked {
    void OnPing(int value) { benchmark::DoNotOptimize(sum += value); }

    int sum = 0;
};

/// Every unit of a complex subscribes, hears one message and unsubscribes.
void BusRoundTrip(benchmark::State& state) {
    const Engine engine({});
    // Sized once and never grown, so the addresses given to the dispatcher stay good.
    std::vector<Unit> units(state.range(0));
    for (auto _ : state) {
        for (Unit& unit : units)
            Dispatcher::Get<MessagePing>().Add(&unit, &Unit::OnPing);
        Dispatcher::Get<MessagePing>().Dispatch(1);
        // Goes in the order of adding, so each removal takes the oldest subscriber still there.
        for (Unit& unit : units)
            Dispatcher::Get<MessagePing>().Remove(&unit, &Unit::OnPing);
    }
}
BENCHMARK(BusRoundTrip)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// A frame in which the same reason is given as in the last.
void ThrottleTick(benchmark::State& state) {
    const Engine engine({});
    DiagnosticManager diagnostics(LaunchOptions{});
    ThrottleHandler throttle;
    for (auto _ : state) {
        throttle.RequestFullThrottle("CanvasFadeOut:Update");
        throttle.Tick(diagnostics);
    }
}
BENCHMARK(ThrottleTick);

void DecodeCoordinates(benchmark::State& state) {
    // 1,048,576 bytes become 1,398,104 characters of text, and decode to 262,144 floats.
    const std::string text = EncodeBase64(std::string(1 << 20, 'x'));
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64Helper::DecodeFloatArray(text));
    // Counts the encoded text that is read, not the floats that come out.
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(DecodeCoordinates)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace plinth
