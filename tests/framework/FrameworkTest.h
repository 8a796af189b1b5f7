#pragma once

#include "engine/assets/Json.h"
#include "engine/system/Log.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace plinth {

/// Writes down what the host hears.
class RecordingHost : public IHost {
public:
    void OnMessage(const std::string& message) override { heard.push_back(message); }
    void OnWillUnload() override { heard.push_back("will-unload"); }
    void SetStatusBarVisible(bool visible) override { heard.push_back(visible ? "show bar" : "hide bar"); }

    std::vector<std::string> heard;
};

/// An engine whose host, settings and console the test can reach.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        options.host = host;
        UseSettings(Json::object());
    }

    /// Restarts the engine.
    void UseSettings(const Json& settings) {
        options.settings = Settings::Parse(settings.dump());
        Restart();
        Log::Written().Add([lines = console](LogLevel, std::string_view line) { lines->emplace_back(line); });
    }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<std::vector<std::string>> console = std::make_shared<std::vector<std::string>>();
};

}  // namespace plinth
