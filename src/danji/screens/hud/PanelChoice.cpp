/*
 * Decides which kinds of value a complex offers, and carries out a choice for both the sheet and
 * the bar's list, so the two cannot drift apart.
 */
#include "danji/screens/hud/PanelChoice.h"

#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/UnitPrices.h"
#include "danji/screens/ScreenAnalytics.h"

namespace plinth::danji {

namespace {

/// Returns the label of the kind.
std::string ShowOnPanels(const UnitPrices& prices, UnitPriceType kind) {
    switch (kind) {
    case UnitPriceType::DanjiHoPrice: prices.ShowHoPriceOnPanel(); return "시세";
    case UnitPriceType::DanjiHoPublicPrice: prices.ShowHoPublicPriceOnPanel(); return "공시가격";
    case UnitPriceType::DanjiHoPresalePrice: prices.ShowHoPresalePriceOnPanel(); return "분양가";
    // None lands here and shows the facts about the units instead of a price.
    default: UiHelper::State().ShowHoInformation(); return "호정보";
    }
}

}  // namespace

bool IsOffered(UnitPriceType kind, std::string_view serviceType) {
    // Presale is offered for every service type except "입주2년후". The other two prices need "입주2년내"
    // or "입주2년후", so "입주2년내" gets all three.
    if (kind == UnitPriceType::DanjiHoPresalePrice)
        return serviceType != "입주2년후";
    return kind == UnitPriceType::None || serviceType == "입주2년내" || serviceType == "입주2년후";
}

void ChoosePanelValue(const DanjiServices& services, UnitPriceType kind) {
    const std::string label = ShowOnPanels(services.buildings->Prices(), kind);
    UiHelper::State().ChangeHoInformationText(label);
    // A presale pick changes the panels and the caption but is not logged.
    if (kind != UnitPriceType::DanjiHoPresalePrice)
        analytics::PanelChoiceClicked(services, label, "마커값설정");
}

}  // namespace plinth::danji
