/*
 * Offers four kinds of value for the unit panels, with one table driving both the clicks and the
 * looks. A pick goes through ChoosePanelValue and closes the sheet.
 */
#include "danji/screens/hud/HoInformationPopup.h"

#include "danji/core/LoadedDanji.h"
#include "danji/screens/hud/PanelChoice.h"

namespace plinth::danji {

namespace {

struct Option {
    const char* group;
    std::string prefix;
    UnitPriceType kind;
};

// The None row stands for the facts about a unit. IsOffered accepts None for every service type,
// so this row is never hidden.
const Option Options[] = {{"price_button", "price", UnitPriceType::DanjiHoPrice},
                          {"publish_price_button", "publish", UnitPriceType::DanjiHoPublicPrice},
                          {"presale_price_button", "presale", UnitPriceType::DanjiHoPresalePrice},
                          {"ho_information_button", "ho_information", UnitPriceType::None}};

}  // namespace

void HoInformationPopup::Initialize() {
    ChoiceSheet::Initialize();
    for (const Option& option : Options) {
        AddButtonClickEvent(option.prefix + "_default_state", [this, kind = option.kind] {
            ChoosePanelValue(*services, kind);
            Close();
        });
    }
}

// Begin reads the service type and the current kind each time. For "청약중", say, the price and
// publish groups are hidden while presale and the unit facts stay.
void HoInformationPopup::Begin(const UIParam& param) {
    ChoiceSheet::Begin(param);
    for (const Option& option : Options) {
        SetActive(option.group, IsOffered(option.kind, services->danji.ServiceType()));
        SetActive(option.prefix + "_selected_state", option.kind == UiHelper::State().PriceType);
    }
}

}  // namespace plinth::danji
