/*
 * Steps an engine by hand for tests. The constructor fills `options` and calls Restart, the Run
 * functions advance frames, and logged errors gather in a list that has to be empty at the end.
 */
#include "tests/support/EngineTest.h"

#include "engine/async/Mailbox.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"

namespace plinth {

using namespace std::chrono_literals;

std::optional<std::string> MemorySource::TryRead(const std::string& path) const {
    const auto found = files.find(path);
    // A test's own text hides a built-in asset of the same path.
    return found == files.end() ? BuiltInAssets().TryRead(path) : found->second;
}

EngineTest::EngineTest() {
    options.clock = std::make_shared<FixedStepClock>();
    options.randomSeed = 1;
    options.stateDirectory = stateDirectory.Path();
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so nothing can add to the list once it is checked.
    engine.reset();
    EXPECT_THAT(loggedErrors, testing::IsEmpty());
}

void EngineTest::Restart() {
    engine.reset();
    engine = std::make_unique<Engine>(options);
    Log::Written().Add([this](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Error)
            loggedErrors.emplace_back(text);
    });
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        engine->RunFrame(drawing);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds up to whole frames: 0.05 s is 1.5 steps and runs 2.
    RunFrames(CeilToInt(seconds * 30));
}

void EngineTest::RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("The condition never came true");
        // Simulated time outruns real time, so frames pause here while work is pending.
        if (engine->Mail().IsBusy())
            engine->Mail().Wait(33ms);
        RunFrames();
    }
}

SceneObject& EngineTest::Spawn(std::string json) {
    MemorySource& source = Service<MemorySource>();
    const std::string path = fmt::format("spawned{}.json", source.files.size());
    source.files[path] = std::move(json);
    return Instantiate(source.Template(path));
}

}  // namespace plinth
