#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace plinth::host {

/// What a host app decides before it starts the module.
struct LaunchPlan {
    std::filesystem::path settingsFile;
    std::filesystem::path stateDir;
    int memoryMb = 0;  ///< 0 for this machine's.
    /// What the device says of its system; reflections on floors need API level 30.
    std::string operatingSystem = "Android OS 13 / API-33 (TQ3A.230805.001/10316531)";
    /// Launch options in plain text.
    std::map<std::string, std::string> options = {
        {"mode", "Danji"},
        {"stage", "prod"},
        {"webViewExtraQueryString", R"({"theme":"hestara","appVersion":"1.0.0"})"},
    };
    std::map<std::string, std::string> extras;
    /// Of the keyboard that appears while a field wants one, in pixels; 0 for a keyboard of its own.
    int onScreenKeyboard = 0;
};

}  // namespace plinth::host
