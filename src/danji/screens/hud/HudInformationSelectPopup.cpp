/*
 * Lists the three prices and passes a pick to ChoosePanelValue. OnPicked is raised last, so its
 * listener closes the list after the new price is in place.
 */
#include "danji/screens/hud/HudInformationSelectPopup.h"

#include "danji/core/DanjiServices.h"
#include "danji/core/LoadedDanji.h"
#include "danji/screens/hud/PanelChoice.h"

namespace plinth::danji {

namespace {

struct PriceRow {
    const char* key;
    UnitPriceType kind;
};

constexpr PriceRow PriceRows[] = {{"price", UnitPriceType::DanjiHoPrice},
                                  {"public", UnitPriceType::DanjiHoPublicPrice},
                                  {"presale", UnitPriceType::DanjiHoPresalePrice}};

}  // namespace

void HudInformationSelectPopup::OnCreate() {
    for (const PriceRow& row : PriceRows) {
        OnClick(row.key, [this, kind = row.kind] {
            // All rows are repainted, so the one chosen before loses its highlight.
            for (const PriceRow& each : PriceRows)
                SelectButton(each.key, each.kind == kind);
            ChoosePanelValue(*services, kind);
            OnPicked.Raise();
        });
    }
}

// The same choice can be made in HoInformationPopup, so the highlight is read from the shared
// state on each opening. With None no row is lit.
void HudInformationSelectPopup::OnEnable() {
    HudSelectPopup::OnEnable();
    for (const PriceRow& row : PriceRows) {
        Row(row.key).SetActive(IsOffered(row.kind, services->danji.ServiceType()));
        SelectButton(row.key, row.kind == UiHelper::State().PriceType);
    }
}

}  // namespace plinth::danji
