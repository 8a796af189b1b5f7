/*
 * Formats phone numbers and keeps them in two places: the last one used goes to the preferences, a
 * verified one into the user's settings.
 */
#include "danji/screens/inquiry/PhoneNumber.h"

#include "engine/Engine.h"
#include "engine/system/Preferences.h"
#include "framework/diagnostics/AWSPinpointManager.h"

namespace plinth::danji {
namespace {

constexpr const char* PreferenceKey = "inquirePhoneNumber";

}  // namespace

std::string GetPhoneNumberWithHypen(std::string_view number) {
    // Counts characters, not digits: a finished "010-1234-5678" has 13 and comes back unchanged.
    return number.size() == 10 || number.size() == 11 ? FormatPhoneNumber(number) : std::string(number);
}

std::optional<std::string> StoredPhoneNumber() {
    const auto& preferences = Service<Preferences>();
    // Tells a missing key from a stored empty text; PhonePopup focuses its field only for the
    // former.
    return preferences.HasKey(PreferenceKey) ? std::optional(preferences.GetString(PreferenceKey)) : std::nullopt;
}

void StorePhoneNumber(std::string number) {
    Service<Preferences>().SetString(PreferenceKey, std::move(number));
}

void MarkPhoneVerified(std::string number) {
    auto& analytics = Service<AWSPinpointManager>();
    // Changes a copy and sets it back whole, so the other settings keep their values.
    AWSPinpointSetting settings = analytics.Settings();
    settings.VerifiedPhone = true;
    settings.PhoneNumber = std::move(number);
    analytics.SetSettings(std::move(settings));
}

}  // namespace plinth::danji
