#include "framework/diagnostics/DeviceContexts.h"

#include "engine/system/Files.h"
#include "engine/system/Screen.h"
#include "framework/util/Text.h"

#include <ctime>
#include <thread>

namespace plinth::inline framework {

namespace {

std::string TimeZone() {
    tzset();
    return tzname[0];
}

bool IsHandheld(std::string_view operatingSystem) {
    return operatingSystem.starts_with("Android") || operatingSystem.starts_with("iOS") ||
           operatingSystem.starts_with("iPhone");
}

Json DeviceContext(const DeviceFacts& device, const BatteryReading& battery) {
    const Orientation held = Screen::DeviceOrientation();
    Json context{{"battery_status", battery.status},
                 {"device_type", IsHandheld(device.operatingSystem) ? "Handheld" : "Desktop"},
                 {"model", device.model},
                 {"memory_size", std::int64_t(device.memoryMB) << 20},
                 {"orientation", held == Orientation::Portrait ? "portrait" : "landscape"},
                 {"processor_count", std::thread::hardware_concurrency()},
                 {"screen_dpi", int(Screen::Metrics().dpi)},
                 {"screen_resolution", fmt::format("{}x{}", Screen::Width(), Screen::Height())},
                 {"timezone", TimeZone()}};
    if (battery.level)
        context["battery_level"] = *battery.level;
    for (const auto& [key, value] : {std::pair{"name", device.name},
                                     {"processor_type", device.processorType},
                                     {"device_unique_identifier", device.uniqueId}})
        if (!value.empty())
            context[key] = value;
    if (device.processorMHz > 0)
        context["processor_frequency"] = device.processorMHz;
    return context;
}

Json GpuContext(const DeviceFacts& device) {
    const GraphicsFacts& gpu = device.graphics;
    // OpenGL ES 3 takes textures of any size and draws instances; it has no ray tracing, and this engine draws on one
    // thread.
    Json context{{"name", device.graphicsDevice},
                 {"vendor_name", gpu.vendor},
                 {"version", gpu.version},
                 {"api_type", device.graphicsApi},
                 {"npot_support", "Full"},
                 {"max_texture_size", gpu.maxTextureSize},
                 {"supports_draw_call_instancing", true},
                 {"supports_ray_tracing", false},
                 {"supports_compute_shaders", gpu.computeShaders},
                 {"supports_geometry_shaders", gpu.geometryShaders},
                 {"multi_threaded_rendering", false}};
    if (gpu.memoryMB > 0)
        context["memory_size"] = gpu.memoryMB;
    return context;
}

std::string StatusOf(std::string_view text) {
    text = Trim(text);
    for (const char* known : {"Charging", "Discharging", "Full"})
        if (text == known)
            return known;
    return text == "Not charging" ? "NotCharging" : "Unknown";
}

}  // namespace

BatteryReading ReadBattery(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& supply : std::filesystem::directory_iterator(folder, error)) {
        if (Trim(ReadFile(supply.path() / "type").value_or("")) != "Battery")
            continue;
        return {.level = ParseNumber<float>(ReadFile(supply.path() / "capacity").value_or("")),
                .status = StatusOf(ReadFile(supply.path() / "status").value_or(""))};
    }
    return {};
}

Json DeviceContexts(const DeviceFacts& device, const BatteryReading& battery) {
    return {{"device", DeviceContext(device, battery)},
            {"os", {{"raw_description", device.operatingSystem}}},
            {"gpu", GpuContext(device)}};
}

}  // namespace plinth::inline framework
