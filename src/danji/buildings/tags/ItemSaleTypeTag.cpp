/*
 * Writes a unit's trade types one below the other and makes the card tall enough for them.
 */
#include "danji/buildings/tags/ItemSaleTypeTag.h"

#include "engine/canvas/graphics/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/helpers/UiHelper.h"

namespace plinth::danji {

void ItemSaleTypeTag::Construct(const DanjiServices& sceneServices, const Listings& items, const DanjiHoData& unit) {
    constexpr float LineHeight = 35;

    UnitTag::Construct(sceneServices);
    hoId = unit.meta.ho_id;

    std::string lines;
    for (const ItemData* item : items)
        lines += (lines.empty() ? "" : "\n") + UiHelper::ConvertTradeTypeString(*item, false);
    Object().Require<Text>("sys_sale_type_txt").SetText(lines);
    // The template has room for one line, so three listings add 2 * 35 = 70. It adds to the
    // present height, so Construct must run once.
    Transform().SetHeight(Transform().Height() + LineHeight * (float(items.size()) - 1));
}

}  // namespace plinth::danji
