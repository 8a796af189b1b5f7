#pragma once

#include <string>

namespace plinth::inline engine {

/// What the host says of the device it runs on.
struct DeviceFacts {
    int memoryMB = 4000;
    std::string name;
    std::string model;
    std::string operatingSystem;
    std::string graphicsDevice;
    std::string graphicsApi = "OpenGL ES 3";
};

}  // namespace plinth::inline engine
