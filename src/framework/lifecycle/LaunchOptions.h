#pragma once

#include "framework/lifecycle/AWSPinpointSetting.h"
#include "framework/lifecycle/PlinthStage.h"

#include <optional>
#include <string>
#include <string_view>

namespace plinth::inline framework {

/// What the module is launched to show.
enum class PlinthMode { None, Danji, Modelhouse };

std::string_view ToString(PlinthMode mode);

/// What the host wants added to the addresses of web pages.
struct WebViewExtraData {
    /// The service that the module runs in: "hestara" or "norvale".
    std::string theme;
    std::string appVersion;
    std::string _sp;
};

/// What the host asked for before it started the module. A text that it did not give is empty.
struct LaunchOptions {
    static constexpr int HestaraTheme = 0;
    static constexpr int NorvaleTheme = 1;

    PlinthMode mode = PlinthMode::None;
    std::string dist;
    std::string package;
    PlinthStage stage;
    std::optional<AWSPinpointSetting> pinpointSettings;
    /// The hestara theme when the host gave none.
    WebViewExtraData webViewExtraData{.theme = "hestara"};
    bool preferES3 = false;
    bool embededApp = false;
    std::string applicationId;
    std::string packageName;
    /// The ids are unchecked: put them into paths with `EncodePathSegment`.
    std::string danjiId;
    std::string dongId;
    std::string hoId;
    std::string itemId;
    std::string modelhouseId;
    std::string campaignId;
    std::string appsflyerId;
    std::string mktSource;
    /// Used instead of the stage's `SpHost` when not empty.
    std::string webViewSpHost;
    bool useWebview = false;

    bool IsHestara() const { return Domain() == "hestara"; }
    const std::string& Domain() const { return webViewExtraData.theme; }
    int UiTheme() const { return Domain() == "norvale" ? NorvaleTheme : HestaraTheme; }

    /// The options that another launch starts from: all of these but the building.
    LaunchOptions CopyForLaunch() const;
};

}  // namespace plinth::inline framework
