/*
 * Lays a background, a title and a price line over a facade, fades them in and plays their click
 * clips. SetContainers has to run before the other calls, as it fills the parts that they work on.
 * Show decides which graphics are active, and FadeIn must come after it because it collects just
 * those; StepFade then raises their alpha until the time is up. The graphics hang in shared
 * containers, so OnDisable has to hide them itself.
 */
#include "danji/buildings/units/HoPanelComponent.h"

#include "danji/buildings/units/DanjiHoPanel.h"
#include "danji/buildings/units/PanelText.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Text.h"

namespace plinth::danji {

namespace {

/// A line of text: the height of its middle above the panel's, and its own height.
struct Row {
    float y, height;
};

// OnlyRow keeps the title's height but sits at the panel's middle, for a panel without a second
// line.
constexpr Row TitleRow{0.646475f, 1.197049f}, PriceRow{-0.4985237f, 1.492949f}, OnlyRow{0, TitleRow.height};

using Part = HoPanelComponent::Part;

Part PartOf(SceneObject& graphic) {
    return {graphic, graphic.Require<RectTransform>(), graphic.Require<Animator>(), graphic.Require<CanvasGroup>()};
}

void Place(const Part& part, const DanjiHoPanel& panel, Row row) {
    part.rect->SetSize({panel.size.x, row.height});
    part.object->SetPosition(panel.Position + axis::Up * row.y);
    part.object->SetRotation(panel.Rotation);
    part.object->SetActive(true);
}

void Play(const Part& part, std::string_view clip) {
    // The price graphic is inactive on a panel with one line, and then plays nothing.
    if (part.object->ActiveSelf())
        part.animator->Play(clip);
}

}  // namespace

void HoPanelComponent::Describe(Fields& fields) {
    fields("HoPanel", HoPanel);
    fields("HoTitle", HoTitle);
    fields("HoPrice", HoPrice);
    fields("priceColor", priceColor);
    fields("noteColor", noteColor);
    fields("fadeSeconds", fadeSeconds);
}

void HoPanelComponent::SetContainers(SceneObject& images, SceneObject& titles, SceneObject& prices) {
    HoPanel->SetParent(images);
    HoTitle->SetParent(titles);
    HoPrice->SetParent(prices);
    background = PartOf(*HoPanel);
    title = PartOf(*HoTitle);
    price = PartOf(*HoPrice);
    titleText = HoTitle->Require<Text>();
    priceText = HoPrice->Require<Text>();
}

void HoPanelComponent::Show(const DanjiHoPanel& panel, const PanelText& text) {
    const bool twoLines = !text.info.empty();
    Place(background, panel, {0, panel.size.y});

    titleText->SetText(text.title);
    titleText->SetAlignment(twoLines ? Alignment::Bottom : Alignment::Center);
    Place(title, panel, twoLines ? TitleRow : OnlyRow);

    if (!twoLines)
        return HoPrice->SetActive(false);

    priceText->SetText(text.info);
    priceText->SetBold(text.isPrice);
    priceText->SetColor(text.isPrice ? priceColor : noteColor);
    Place(price, panel, PriceRow);
}

bool HoPanelComponent::FadeIn() {
    // Has to be read before the reset below, which wipes the state that it is worked out from.
    const bool wasFading = Fading();
    faded = 0;
    std::ranges::fill(fading, nullptr);
    auto into = fading.begin();
    for (const Part* part : {&background, &title, &price})
        if (part->object->ActiveSelf())
            *into++ = part->group;
    // The step comes first so that it also runs when a fade was under way, and sets the starting
    // alpha at once. With a fadeSeconds of 0 it sets full alpha and returns false, so no stepping
    // begins.
    return StepFade(0) && !wasFading;
}

// As long as its last step said so, and so for as long as the manager steps it.
bool HoPanelComponent::Fading() const {
    return faded < fadeSeconds &&
           std::ranges::any_of(fading, [](const Ref<CanvasGroup>& group) { return bool(group); });
}

bool HoPanelComponent::StepFade(float seconds) {
    faded += seconds;
    // With 0.1 of 0.5 seconds gone, the easing gets 0.2. The comparison ends the fade at exactly 1
    // and keeps a zero fadeSeconds out of the division.
    const float alpha = faded >= fadeSeconds ? 1 : Eased(Ease::Out, faded / fadeSeconds);
    bool showing = false;
    // A graphic that is hidden meanwhile shows in full when it is shown again.
    for (Ref<CanvasGroup>& group : fading) {
        // A dropped graphic stays out of this fade even if it is shown again; only FadeIn collects
        // anew.
        if (group && !group->IsActiveAndEnabled())
            group = nullptr;
        if (group) {
            group->alpha = alpha;
            showing = true;
        }
    }
    return showing && faded < fadeSeconds;
}

void HoPanelComponent::PlayAnimationOnClick() {
    Play(background, "onclick_panel");
    Play(title, "onclick_text");
    Play(price, "onclick_text");
}

void HoPanelComponent::OnDisable() {
    for (const auto& graphic : {HoPanel, HoTitle, HoPrice})
        if (graphic)
            graphic->SetActive(false);
}

}  // namespace plinth::danji
