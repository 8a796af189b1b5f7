/*
 * Owns the hints that are still to be completed and records the finished ones in the preferences.
 * A hint leaves the list once it is completed, and its key waits in `finished` until
 * SavePlayerPrefs writes it.
 */
#include "ui/helpers/UiIndicatorHandler.h"

#include "engine/Engine.h"
#include "engine/system/Preferences.h"
#include "engine/util/TypeName.h"

namespace plinth::inline ui {
namespace {

// The key comes from the object's dynamic type, so renaming a hint class would make its hint show
// again.
std::string PreferenceKey(const UiIndicator& indicator) {
    return ShortTypeName(typeid(indicator));
}

}  // namespace

UiIndicatorHandler::UiIndicatorHandler(IUICollection& ui, std::function<bool()> hasSelectedDong) {
    indicators.push_back(std::make_unique<HoPanelIndicator>(ui, std::move(hasSelectedDong)));
    indicators.push_back(std::make_unique<HoWindowTagIndicator>());
    // Hints completed in an earlier session are dropped at once, after which Pending returns null
    // for them.
    std::erase_if(indicators,
                  [](const auto& indicator) { return Service<Preferences>().HasKey(PreferenceKey(*indicator)); });
}

void UiIndicatorHandler::SavePlayerPrefs() const {
    for (const std::string& key : finished)
        Service<Preferences>().SetString(key, key);
}

// Matches the exact type only, which is what lets Focus cast the result down to `T`.
UiIndicator* UiIndicatorHandler::Pending(const std::type_info& type) const {
    for (const auto& owned : indicators)
        if (UiIndicator& indicator = *owned; typeid(indicator) == type)
            return &indicator;
    return nullptr;
}

void UiIndicatorHandler::Finish(UiIndicator& indicator) {
    indicator.Cancel();
    finished.push_back(PreferenceKey(indicator));
    // This destroys the hint, so cancelling it and reading its key have to come before.
    std::erase_if(indicators, [&](const auto& owned) { return owned.get() == &indicator; });
}

}  // namespace plinth::inline ui
