/*
 * Fills the pill over a building, counts its listings and turns a tap into a selection. Construct
 * has to run first, since it sets the services, the building and the handlers that the rest relies
 * on. From then on each filter event replaces its part of the stored query and recounts with the
 * whole of it. Drags and taps meet in one flag, which tells a tap from the end of a drag.
 */
#include "danji/buildings/labels/DongTitle.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/LoadedDanji.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/input/Input.h"
#include "framework/input/IInputManager.h"
#include "framework/util/Format.h"
#include "ui/helpers/UiState.h"
#include "ui/widgets/PlinthButton.h"
#include "ui/widgets/ScaleInterpolator.h"

namespace plinth::danji {
namespace {

constexpr float FadeInSpeed = 3, FadeOutSpeed = 15;

}  // namespace

void DongTitle::Construct(const DanjiServices& value, DanjiDongRenderer& dong, int floors) {
    services = &value;
    building = dong;
    // The stored query is tied to this building for good; the filter handlers change only its
    // other parts.
    filters.building = dong.Id();

    Object().SetName("Title" + dong.DongData().meta.동);
    // The number is made literal because it stands inside markup, where its own characters could
    // be read as tags.
    dongText->SetText(fmt::format("<size=100%>{}</size><size=72%>동</size>", LiteralText(dong.Number())));
    floorText->SetText(fmt::format("<size=40>{}</size><size=32>F</size>", floors));

    button->clicked.Add(this, &DongTitle::OnClickButton);
    UiHelper::State().OnTradeTypeFilterChanged.Add(this, &DongTitle::OnTradeTypeFilterChanged);
    UiHelper::State().OnChangeRoomType.Add(this, &DongTitle::OnRoomTypeChanged);
    services->input.AddTouchDrag(this, &DongTitle::OnTouchDrag);
}

void DongTitle::Describe(Fields& fields) {
    fields("ScaleInterpolator", scaler);
    fields("FadeInCurve", fadeInCurve);
    fields("FadeOutCurve", fadeOutCurve);
    fields("DongText", dongText);
    fields("FloorText", floorText);
    fields("ItemMark", itemMark);
    fields("ItemCountText", itemCountText);
    fields("Button", button);
}

void DongTitle::UpdateTitle() {
    // A fresh query without trade types. The stored ones stay as they are and count again at the
    // next filter event.
    Recount({.building = filters.building, .roomTypes = filters.roomTypes});
}

void DongTitle::ForceChangeTradable(bool tradable) {
    // The zero is only shown, not stored: the next filter event puts a real count in its place.
    if (tradable)
        UpdateTitle();
    else
        ShowCount(0);
}

void DongTitle::FadeIn() {
    // The flag turns when the fade ends, not here, so Active() keeps its former value while the
    // scale still moves.
    scaler->SetInterploation(Vec3(0), Vec3(1), fadeInCurve, FadeInSpeed, [this] { active = true; });
    scaler->Activate();
}

void DongTitle::FadeOut() {
    scaler->SetInterploation(Vec3(1), Vec3(0), fadeOutCurve, FadeOutSpeed, [this] { active = false; });
    scaler->Activate();
}

Rect DongTitle::ScreenArea() const {
    return button->Object().Require<RectTransform>().WorldRect();
}

void DongTitle::OnEnable() {
    // A drag cut short when the title was hidden must not swallow the first tap after it is back.
    dragging = false;
    FadeIn();
}

void DongTitle::LateUpdate() {
    // Not on touch-up: the scene hears of none that happens over the user interface.
    if (Service<Input>().Touches().empty())
        dragging = false;
}

void DongTitle::ShowCount(int count) {
    itemMark->SetActive(count > 0);
    itemCountText->SetText(FormatNumber(count, "N0"));
}

void DongTitle::Recount(const ListingQuery& query) {
    // Goes through the listings of the whole complex each time; the building in the query narrows
    // them down.
    ShowCount(CountListings(services->danji.Complex().Items, query));
}

void DongTitle::OnTradeTypeFilterChanged(const std::string&, std::span<const std::string> values, bool) {
    filters.tradeTypes.assign(values.begin(), values.end());
    Recount(filters);
}

void DongTitle::OnRoomTypeChanged(std::span<const RoomTypeData> roomTypes) {
    // The event carries the full set of room types, so the former ones are dropped rather than
    // added to.
    filters.roomTypes.clear();
    for (const RoomTypeData& type : roomTypes)
        filters.roomTypes.push_back(type.roomTypeId);
    Recount(filters);
}

void DongTitle::OnTouchDrag(const Touch&) {
    // Only the first event of a drag releases the button; the exchange makes the following ones do
    // nothing until the flag is cleared.
    if (!std::exchange(dragging, true))
        button->Unpress();
}

void DongTitle::OnClickButton() {
    if (!dragging)
        services->selection.SelectDanjiDongRenderer(*building);
}

}  // namespace plinth::danji
