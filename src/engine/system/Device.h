#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinth::inline engine {

/// What the driver tells of the GPU.
struct GraphicsFacts {
    std::string vendor;
    /// As the driver words it, such as "OpenGL ES 3.2 Mesa 22.3.6".
    std::string version;
    int maxTextureSize = 0;
    /// 0 when the driver does not tell.
    int memoryMB = 0;
    bool computeShaders = false;
    bool geometryShaders = false;
};

/// What the host says of the device it runs on.
struct DeviceFacts {
    int memoryMB = 4000;
    std::string name;
    std::string model;
    /// As the host words it, such as "Android OS 13 / API-33 (TQ3A.230805.001/10316531)".
    std::string operatingSystem;
    /// Empty when unknown.
    std::string processorType;
    /// The highest clock of a core; 0 when unknown.
    int processorMHz = 0;
    /// The same on every run on the device, and not the system's own identifier, which it does not give away. Empty
    /// when unknown.
    std::string uniqueId;
    std::string graphicsDevice;
    std::string graphicsApi = "OpenGL ES 3";
    GraphicsFacts graphics;
};

/// The number in the three characters after the first "-" of an operating system's description, or in its first three
/// without one: on Android, the API level. Blanks around the number and a sign are allowed; anything else is no number.
std::optional<int> SystemLevelOf(std::string_view operatingSystem);

}  // namespace plinth::inline engine
