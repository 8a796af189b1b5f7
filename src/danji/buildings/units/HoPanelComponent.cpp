#include "danji/buildings/units/HoPanelComponent.h"

#include "danji/buildings/units/DanjiHoPanel.h"
#include "danji/buildings/units/PanelText.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/graphics/Text.h"

namespace plinth::danji {

namespace {

/// A line of text: the height of its middle above the panel's, and its own height.
struct Row {
    float y, height;
};

constexpr Row TitleRow{0.646475f, 1.197049f}, PriceRow{-0.4985237f, 1.492949f}, OnlyRow{0, TitleRow.height};

void Place(SceneObject& graphic, const DanjiHoPanel& panel, Row row) {
    graphic.Require<RectTransform>().SetSize({panel.size.x, row.height});
    graphic.SetPosition(panel.Position + axis::Up * row.y);
    graphic.SetRotation(panel.Rotation);
    graphic.SetActive(true);
}

void Play(SceneObject& graphic, std::string_view clip) {
    if (graphic.ActiveSelf())
        graphic.Require<Animator>().Play(clip);
}

}  // namespace

void HoPanelComponent::Describe(Fields& fields) {
    fields("HoPanel", HoPanel);
    fields("HoTitle", HoTitle);
    fields("HoPrice", HoPrice);
    fields("priceColor", priceColor);
    fields("noteColor", noteColor);
}

void HoPanelComponent::SetContainers(SceneObject& images, SceneObject& titles, SceneObject& prices) {
    HoPanel->SetParent(images);
    HoTitle->SetParent(titles);
    HoPrice->SetParent(prices);
}

void HoPanelComponent::Show(const DanjiHoPanel& panel, const PanelText& text) {
    const bool twoLines = !text.info.empty();
    Place(*HoPanel, panel, {0, panel.size.y});

    Text& title = HoTitle->Require<Text>();
    title.SetText(text.title);
    title.SetAlignment(twoLines ? Alignment::Bottom : Alignment::Center);
    Place(*HoTitle, panel, twoLines ? TitleRow : OnlyRow);

    if (!twoLines)
        return HoPrice->SetActive(false);

    Text& info = HoPrice->Require<Text>();
    info.SetText(text.info);
    info.SetBold(text.isPrice);
    info.SetColor(text.isPrice ? priceColor : noteColor);
    Place(*HoPrice, panel, PriceRow);
}

void HoPanelComponent::FadeIn() {
    for (const auto& graphic : {HoPanel, HoTitle, HoPrice})
        Play(*graphic, "fadein");
}

void HoPanelComponent::PlayAnimationOnClick() {
    Play(*HoPanel, "onclick_panel");
    Play(*HoTitle, "onclick_text");
    Play(*HoPrice, "onclick_text");
}

void HoPanelComponent::OnDisable() {
    for (const auto& graphic : {HoPanel, HoTitle, HoPrice})
        if (graphic)
            graphic->SetActive(false);
}

}  // namespace plinth::danji
