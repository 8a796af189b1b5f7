#pragma once

#include "engine/assets/Json.h"
#include "engine/system/Device.h"

#include <filesystem>
#include <optional>

namespace plinth::inline framework {

/// A battery, as the system describes its power supplies.
struct BatteryReading {
    /// In percent; none when no battery tells it.
    std::optional<float> level;
    /// "Charging", "Discharging", "NotCharging", "Full" or "Unknown".
    std::string status = "Unknown";
};

/// The first battery among the supplies in `folder`, in the way that Linux and Android list them.
BatteryReading ReadBattery(const std::filesystem::path& folder = "/sys/class/power_supply");

/// The "device", "os" and "gpu" contexts of a report: what the host and the driver told of the device, and what the
/// system says of it now, such as how it is held. What nothing tells is left out.
Json DeviceContexts(const DeviceFacts& device, const BatteryReading& battery = ReadBattery());

}  // namespace plinth::inline framework
