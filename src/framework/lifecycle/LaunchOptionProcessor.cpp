/*
 * Turns the host's stored preferences into a `LaunchOptions`. `ReadLaunchOptions` starts from the
 * struct's defaults and passes one field after another to an `OptionReader`, whose overload
 * depends on the field's type and on whether a parser is given. An absent key, or a text whose
 * parser throws `std::invalid_argument`, leaves the field at its default, so one bad option does
 * not spoil the rest.
 */
#include "framework/lifecycle/LaunchOptionProcessor.h"

#include "engine/system/Base64.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "framework/util/LooseJson.h"
#include "framework/util/Text.h"

namespace plinth::inline framework {

namespace {

constexpr std::string_view PinpointKey = "pinpoint";

PlinthMode ParseMode(std::string_view text) {
    // Accepts a mode's name in any case, or its number: "danji" and "1" both give `Danji`. A text
    // that is no number yields an empty optional, which equals no mode.
    for (const PlinthMode mode : {PlinthMode::None, PlinthMode::Danji, PlinthMode::Modelhouse})
        if (EqualsIgnoreCase(Trim(text), ToString(mode)) || ParseNumber<int>(text) == int(mode))
            return mode;
    throw std::invalid_argument("it names no mode");
}

std::optional<AWSPinpointSetting> ParsePinpoint(std::string_view json) {
    // Without settings, `PlinthFramework` starts analytics with debug settings.
    if (json.empty())
        return std::nullopt;

    const Json object = ParseJsonObject(json);
    const auto member = [&](const char* key) { return TextMember(object, key); };
    const auto text = [&](const char* key) { return member(key).value_or(""); };
    const auto flag = [&](const char* key) {
        // True for "true" in any case or for a nonzero number, so "1" turns a flag on, while "0"
        // or an absent member leaves it off.
        return EqualsIgnoreCase(text(key), "true") || ParseNumber<int>(text(key)).value_or(0) != 0;
    };
    // Members read with `member` stay optional, so an absent one can be told from an empty one.
    // Those read with `text` become empty when absent.
    return AWSPinpointSetting{
        .campaignId = text("campaign_id"),
        .Region = text("region"),
        .AppId = text("appId"),
        .IdentityPoolId = text("identityPoolId"),
        .IdentityPoolRegion = text("identityPoolRegion"),
        .AdId = text("adId"),
        .Uuid = member("uuid"),
        .UserNo = member("userNo"),
        .AppVersion = member("appVersion"),
        .Platform = member("platform"),
        .BusinessType = member("business_type"),
        .Make = member("make"),
        .Model = member("model"),
        .ModelVersion = member("model_version"),
        .PlatformVersion = member("platform_version"),
        .DeviceIP = member("deviceIP"),
        .Timezone = member("timezone"),
        .Hsid = member("hsid"),
        .Hauth = text("hauth"),
        .VerifiedPhone = flag("verifiedPhone"),
        .PhoneNumber = text("phone"),
        .VerifiedCI = flag("verifiedCI"),
    };
}

WebViewExtraData ParseWebViewData(std::string_view json) {
    // An empty text keeps the default theme, but a parsed object replaces all three members, and
    // those it lacks become empty.
    if (json.empty())
        return LaunchOptions().webViewExtraData;

    const Json object = ParseJsonObject(json);
    const auto text = [&](const char* key) { return TextMember(object, key).value_or(""); };
    return {text("theme"), text("appVersion"), text("_sp")};
}

class OptionReader {
public:
    explicit OptionReader(const Preferences& store) : store(store) {}

    void operator()(std::string_view key, bool& field) const {
        if (!store.HasKey(key))
            return;
        field = store.GetInt(key) != 0;
        Log::Info("[@] key: {} value: {}", key, field ? "True" : "False");
    }

    void operator()(std::string_view key, std::string& field) const { (*this)(key, field, std::identity()); }

    void operator()(std::string_view key, auto& field, auto parse) const {
        if (!store.HasKey(key))
            return;

        const std::string stored = store.GetString(key);
        // A text that does not decode is used as it was stored.
        const std::string text = DecodeBase64(stored).value_or(stored);
        if (key == PinpointKey)  // It holds the user's login token.
            Log::Info("[@] key: {}", key);
        else
            Log::Info("[@] key: {} value: {}", key, text);

        try {
            // The assignment happens only after the parser has returned, so a failed parse keeps
            // the field's earlier value. Exceptions of other types pass through to the caller.
            field = parse(text);
        } catch (const std::invalid_argument& error) {
            Log::Error("The launch option \"{}\" is ignored: {}", key, error.what());
        }
    }

private:
    // Borrowed, so the reader must not outlive the store.
    const Preferences& store;
};

}  // namespace

LaunchOptions ReadLaunchOptions(const Preferences& store) {
    LaunchOptions options;
    const OptionReader read(store);
    read("mode", options.mode, ParseMode);
    read("dist", options.dist);
    read("package", options.package);
    read("stage", options.stage, PlinthStage::From);
    read(PinpointKey, options.pinpointSettings, ParsePinpoint);
    read("webViewExtraQueryString", options.webViewExtraData, ParseWebViewData);
    read("preferES3", options.preferES3);
    read("embededApp", options.embededApp);
    read("applicationId", options.applicationId);
    read("packageName", options.packageName);
    read("danji_id", options.danjiId);
    read("dong_id", options.dongId);
    read("ho_id", options.hoId);
    read("item_id", options.itemId);
    read("modelhouse_id", options.modelhouseId);
    read("campaign_id", options.campaignId);
    read("apps_flyer_id", options.appsflyerId);
    read("mkt_source", options.mktSource);
    read("webViewSpHost", options.webViewSpHost);
    read("useWebview", options.useWebview);
    return options;
}

}  // namespace plinth::inline framework
