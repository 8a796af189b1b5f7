#pragma once

namespace plinth::inline framework {

// The scenes that every run passes through, on either side of its mode's.
constexpr const char* LauncherSceneName = "Scenes/Launcher";
constexpr const char* LoadingSceneName = "Scenes/Loading";
constexpr const char* ExitSceneName = "Scenes/Exit";

}  // namespace plinth::inline framework
