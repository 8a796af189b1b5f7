#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinth::inline engine {

/// What the host says of the device it runs on.
struct DeviceFacts {
    int memoryMB = 4000;
    std::string name;
    std::string model;
    /// As the host words it, such as "Android OS 13 / API-33 (TQ3A.230805.001/10316531)".
    std::string operatingSystem;
    std::string graphicsDevice;
    std::string graphicsApi = "OpenGL ES 3";
};

/// The number in the three characters after the first "-" of an operating system's description, or in its first three
/// without one: on Android, the API level. Blanks around the number and a sign are allowed; anything else is no number.
std::optional<int> SystemLevelOf(std::string_view operatingSystem);

}  // namespace plinth::inline engine
