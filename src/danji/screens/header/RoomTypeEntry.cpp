/*
 * Sizes one chip for both area units and then switches its label and its selected look on request.
 * Initilize has to run first, since it stores the title that ShowArea prints and sets the width
 * that Size reports for packing the rows.
 */
#include "danji/screens/header/RoomTypeEntry.h"

#include "danji/screens/header/HeaderTexts.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

void RoomTypeEntry::Initilize(const RoomTypeData& data, Color color) {
    title = data.roomTypeTitle;
    for (const Ref<Graphic>& dot : FindAll<Graphic>("sys_room_type_img"))
        dot->SetColor(color);

    float width = 0;
    // The unit in use comes last, so that its label is the one left showing after both are
    // measured.
    for (const bool pyeong : {!UiHelper::State().Pyeong, UiHelper::State().Pyeong}) {
        ShowArea(pyeong);
        width = std::max(width, Object().Require<LayoutGroup>("sys_button").Measure(AxisX).preferred);
    }
    Object().Require<RectTransform>().SetWidth(width);
}

void RoomTypeEntry::ShowArea(bool pyeong) {
    SetText("sys_room_type_txt", AreaLabel(title, pyeong));
}

void RoomTypeEntry::SetEnable(bool selected) {
    SetActive("sys_button", !selected);
    SetActive("sys_selected", selected);
}

float RoomTypeEntry::Size() const {
    return Object().Require<RectTransform>().Width();
}

}  // namespace plinth::danji
