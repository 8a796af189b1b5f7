#pragma once

#include <optional>
#include <string>

namespace plinth::inline framework {

/// What the host tells about the user, the device and its analytics project.
struct AWSPinpointSetting {
    std::string campaignId;
    std::string Region;
    std::string AppId;
    std::string IdentityPoolId;
    std::string IdentityPoolRegion;
    std::string AdId;
    // Analytics tells a missing value from an empty one.
    std::optional<std::string> Uuid;
    std::optional<std::string> UserNo;
    std::optional<std::string> AppVersion;
    std::optional<std::string> Platform;
    std::optional<std::string> BusinessType;
    std::optional<std::string> Make;
    std::optional<std::string> Model;
    std::optional<std::string> ModelVersion;
    std::optional<std::string> PlatformVersion;
    std::optional<std::string> DeviceIP;
    std::optional<std::string> Timezone;
    std::optional<std::string> Hsid;
    /// The user's login token; empty when nobody is logged in. Never log it.
    std::string Hauth;
    bool VerifiedPhone = false;
    std::string PhoneNumber;
    bool VerifiedCI = false;
};

}  // namespace plinth::inline framework
