#include "danji/screens/inquiry/PhoneNumber.h"

#include "engine/Engine.h"
#include "engine/system/Preferences.h"
#include "framework/diagnostics/AWSPinpointManager.h"

#include <fmt/format.h>

namespace plinth::danji {
namespace {

constexpr const char* PreferenceKey = "inquirePhoneNumber";
constexpr std::size_t PrefixDigits = 3, LineDigits = 4;

bool HasPhoneLength(std::string_view text) {
    return text.size() == 10 || text.size() == 11;
}

}  // namespace

bool IsPhoneNumber(std::string_view text) {
    constexpr std::string_view Carriers = "016789";
    return HasPhoneLength(text) && text.starts_with("01") && Carriers.find(text[2]) != text.npos &&
           text.find_first_not_of("0123456789") == text.npos;
}

std::string GetPhoneNumberWithHypen(std::string_view number) {
    if (!HasPhoneLength(number))
        return std::string(number);

    const std::size_t line = number.size() - LineDigits;
    return fmt::format("{}-{}-{}", number.substr(0, PrefixDigits), number.substr(PrefixDigits, line - PrefixDigits),
                       number.substr(line));
}

std::optional<std::string> StoredPhoneNumber() {
    const auto& preferences = Service<Preferences>();
    return preferences.HasKey(PreferenceKey) ? std::optional(preferences.GetString(PreferenceKey)) : std::nullopt;
}

void StorePhoneNumber(std::string number) {
    Service<Preferences>().SetString(PreferenceKey, std::move(number));
}

void MarkPhoneVerified(std::string number) {
    auto& analytics = Service<AWSPinpointManager>();
    AWSPinpointSetting settings = analytics.Settings();
    settings.VerifiedPhone = true;
    settings.PhoneNumber = std::move(number);
    analytics.SetSettings(std::move(settings));
}

}  // namespace plinth::danji
