/*
 * Fills the card of one listing and answers taps on it. Construct stores the listing and its unit,
 * binds the events, writes the texts and starts the download of the picture, which arrives later
 * or not at all. Price and state are written once, while the line about the unit is written again
 * by RefreshInfo. A tap shrinks the card and selects the unit after a short wait.
 */
#include "danji/buildings/tags/ItemInfoTag.h"

#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/core/IDanjiSelection.h"
#include "danji/core/ListingFilter.h"
#include "engine/async/Waits.h"
#include "engine/canvas/events/EventTrigger.h"
#include "engine/canvas/graphics/ImageView.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/net/Url.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/net/TextureDownload.h"
#include "framework/net/WebRequestException.h"
#include "framework/util/Text.h"
#include "ui/helpers/UiHelper.h"
#include "ui/helpers/UiState.h"

#include <fmt/format.h>

namespace plinth::danji {

namespace {

constexpr float PressedScale = 0.9f;
/// Long enough for the press to be seen.
constexpr float ClickDelay = 0.1f;

}  // namespace

// An area of 84.97 m² is shown as 84: both units are rounded down.
std::string ItemInfoText(const std::string& unitNumber, const RoomTypeData* roomType, bool pyeong) {
    if (!roomType)
        return unitNumber;

    const Area& area = roomType->전용면적;
    if (!pyeong)
        return fmt::format("{} | {}/{}m²", unitNumber, roomType->roomTypeTitle.m2, FloorToInt(area.m2));

    // The area in pyeong comes as text. "25.7" becomes 25, and what is not a number is shown as it
    // stands.
    const std::optional<double> number = ParseNumber<double>(area.p);
    return fmt::format("{} | {}/{}평", unitNumber, roomType->roomTypeTitle.p,
                       number ? std::to_string(FloorToInt(*number)) : area.p);
}

void ItemInfoTag::Construct(const DanjiServices& sceneServices, DanjiDongRenderer& owner, const ItemData& item,
                            const DanjiHoData& unit) {
    UnitTag::Construct(sceneServices);
    building = owner;
    // Kept by address, so the listing and the unit have to outlive the card. Both must be set
    // before the texts below are written.
    itemData = &item;
    hoData = &unit;

    Object().Require<Button>("panel").clicked.Add(this, &ItemInfoTag::OnClickItemButton);
    auto& trigger = Object().Require<EventTrigger>("panel");
    trigger.pointerDown.Add(this, [this](const PointerEvent&) { SetPressed(true); });
    trigger.pointerUp.Add(this, [this](const PointerEvent&) { SetPressed(false); });
    // Either event may tell of the change, so both are heard; RefreshInfo reads the unit of area
    // from the state, not from the event.
    for (auto* unitChanged : {&UiHelper::State().OnShowM2, &UiHelper::State().OnShowPyeong})
        unitChanged->Add(this, [this](bool) { RefreshInfo(); });

    ShowState();
    RefreshInfo();
    // The card's own size goes along as w and h. Without a web address the placeholder stays.
    if (IsHttpUrl(item.thumbnail))
        download.Run(SetImage(fmt::format("{}?w={}&h={}", item.thumbnail, Transform().Width(), Transform().Height())));
}

int ItemInfoTag::Id() const {
    return itemData->id;
}

bool ItemInfoTag::IsInTagArea(Vec2 point) const {
    return UiHelper::ItemTag::InRect(point);
}

void ItemInfoTag::ShowState() {
    const std::string title = UiHelper::ItemTitle(*itemData, false);
    auto& price = Object().Require<Text>("sys_item_price_txt");
    // A listing that cannot be traded is struck through by markup and drawn at half strength.
    price.SetText(itemData->IsTradable() ? title : "<s>" + title + "</s>");
    if (!itemData->IsTradable())
        price.SetAlpha(0.5f);

    Object().Require("sys_withdraw").SetActive(itemData->IsWithdraw());
    Object().Require("sys_closed").SetActive(itemData->IsClosed());
}

void ItemInfoTag::RefreshInfo() {
    const UiState& state = UiHelper::State();
    const RoomTypeData* roomType = FindEnabledRoomType(hoData->meta.룸타입id);
    // Set as literal text, unlike the price, since nothing in it is meant as markup.
    Object().Require<Text>("sys_item_info_txt").SetLiteral(ItemInfoText(hoData->meta.호, roomType, state.Pyeong));
}

// The address is taken by value: the caller passes a temporary, and a reference to it would dangle
// once the download suspends.
Task<> ItemInfoTag::SetImage(std::string address) {
    try {
        auto texture = std::make_shared<Texture>(co_await DownloadImage(address), Sampling{ImageWrap::Clamp});
        Object().Require<ImageView>("item_img").SetSprite(Sprite::Of(std::move(texture)));
        Object().Require("item_img_empty").SetActive(false);
    } catch (const WebRequestException&) {
        // The placeholder stays.
    }
}

void ItemInfoTag::OnDisable() {
    UnitTag::OnDisable();
    // A card hidden under a finger may get no pointer-up, and would come back still pressed.
    SetPressed(false);
}

void ItemInfoTag::SetPressed(bool pressed) {
    pressScale = pressed ? PressedScale : 1;
    // The glow is optional: a template without it only shrinks.
    if (const Ref<SceneObject> glow = Object().FindChild("panel/press_glow"))
        glow->SetActive(pressed);
}

void ItemInfoTag::OnClickItemButton() {
    // A second tap within the delay is ignored, so one press selects once.
    if (!click.IsRunning())
        click = StartRoutine(SelectAfterPress());
}

Task<> ItemInfoTag::SelectAfterPress() {
    co_await Delay(ClickDelay);
    services->selection.SelectHoByItem(*building, *itemData);
}

}  // namespace plinth::danji
