#pragma once

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/assets/AssetSource.h"
#include "engine/async/Task.h"
#include "engine/system/Files.h"

#include <functional>
#include <gmock/gmock.h>

namespace plinth {

/// Assets given as texts in a test.
class MemorySource : public AssetSource {
public:
    std::map<std::string, std::string> files;

    std::optional<std::string> TryRead(const std::string& path) const override;
};

/// An engine on a fixed 1/30 s step with a fixed seed. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Replaces the engine with one made from `options`, which the test may have changed.
    void Restart();
    /// Frames are not drawn unless `drawing` is set.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until `condition` holds, giving other threads real time. Throws if it never does.
    void RunUntil(const std::function<bool()>& condition);

    template <class T>
    T Await(Task<T> task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// Loads a template from its text and copies it into the scene.
    SceneObject& Spawn(std::string json);
    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(loggedErrors, {}); }

    TemporaryDirectory stateDirectory;
    EngineOptions options;
    bool drawing = false;
    std::vector<std::string> loggedErrors;
    std::unique_ptr<Engine> engine;
};

}  // namespace plinth
