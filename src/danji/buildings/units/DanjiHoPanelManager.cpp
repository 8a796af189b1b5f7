/*
 * Feeds prices and titles from the UI events to the labels on a shared canvas, and runs the fades
 * and the click highlight. Labels come and go on their own, so every pass over them first drops
 * the dead references. A highlight is one routine: while its handle runs, DanjiHoRenderer::Do
 * leaves the labels alone, and it ends by hiding the canvas.
 */
#include "danji/buildings/units/DanjiHoPanelManager.h"

#include "danji/buildings/units/UnitLabel.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/system/Time.h"
#include "ui/helpers/UiState.h"

namespace plinth::danji {

namespace {

constexpr float ClickAnimationSeconds = 1;

// DanjiHoPrice spells its field differently; for that type this plain overload is preferred to the
// generic one below.
int HoIdOf(const DanjiHoPrice& price) {
    return price.areahoId;
}

int HoIdOf(const auto& price) {
    return price.areaHoId;
}

}  // namespace

void DanjiHoPanelManager::Describe(Fields& fields) {
    fields("imageContainer", imageContainer);
    fields("textContainer", textContainer);
    fields("textContainer2", textContainer2);
    fields("animationCanvasGroup", animationCanvasGroup);
    fields("poolGroup", poolGroup);
    fields("HoPanelTemplate", HoPanelTemplate);
}

void DanjiHoPanelManager::OnCreate() {
    pool.emplace(*poolGroup, std::bind_front(&DanjiHoPanelManager::MakePanel, this));

    UiState& state = UiHelper::State();
    state.OnShoHoPrice.Add(this, &DanjiHoPanelManager::ShowPrices<DanjiHoPrice>);
    state.OnShowHoPublicPrice.Add(this, &DanjiHoPanelManager::ShowPrices<DanjiHoPublicPrice>);
    state.OnShowHoPresalePrice.Add(this, &DanjiHoPanelManager::ShowPrices<DanjiHoPresalePrice>);
    state.OnShowHoInformation.Add(this, &DanjiHoPanelManager::ShowHoInformation);
    Engine::Current().On(FramePhase::Animation).Add(this, &DanjiHoPanelManager::StepFades);
}

HoPanelComponent& DanjiHoPanelManager::MakePanel(SceneObject& parent) {
    HoPanelComponent& panel = Instantiate(HoPanelTemplate->Require<HoPanelComponent>(), parent);
    panel.SetContainers(*imageContainer, *textContainer, *textContainer2);
    return panel;
}

void DanjiHoPanelManager::FadeIn(HoPanelComponent& panel) {
    if (panel.FadeIn())
        fading.emplace_back(panel);
}

void DanjiHoPanelManager::StepFades() {
    const float seconds = Time::Delta();
    // A panel leaves the list when it has been destroyed or when StepFade returns false; the null
    // test must come first.
    std::erase_if(fading, [&](const Ref<HoPanelComponent>& panel) { return !panel || !panel->StepFade(seconds); });
}

const std::vector<Ref<UnitLabel>>& DanjiHoPanelManager::LiveLabels() {
    std::erase(labels, nullptr);
    return labels;
}

template <class Price>
void DanjiHoPanelManager::ShowPrices(std::span<const Price> prices) {
    std::unordered_map<int, const Price*> byUnit;
    // Of several prices with the same id the first is kept, as emplace does not overwrite.
    for (const Price& price : prices)
        byUnit.emplace(HoIdOf(price), &price);

    // A unit without a price gets a null pointer from the map, and a label keeps its text when
    // PriceText returns none.
    for (const auto& label : LiveLabels())
        if (auto text = PriceText(label->Unit(), byUnit[label->Unit().meta.ho_id]))
            label->SetText(std::move(*text));
}

void DanjiHoPanelManager::ShowHoInformation() {
    for (const auto& label : LiveLabels())
        label->ResetTitle();
}

void DanjiHoPanelManager::OnClickHo(std::string_view hoName) {
    // An earlier highlight is cancelled first, so that its delayed hiding can't cut the new one
    // short.
    highlight.Stop();
    for (const auto& label : LiveLabels()) {
        if (label->Shown() && label->Unit().meta.호 == hoName) {
            label->PlayAnimationOnClick();
            highlight = StartRoutine(HideAfterHighlight());
            return;
        }
    }
}

Task<> DanjiHoPanelManager::HideAfterHighlight() {
    animationCanvasGroup->Require<Animator>().Play("onclick_canvas");
    co_await Delay(ClickAnimationSeconds);
    SetVisible(false);
}

void DanjiHoPanelManager::SetVisible(bool isVisible) {
    highlight.Stop();
    Object().Require<Canvas>().SetEnabled(isVisible);
    // A highlight may have been cut off midway, so the animator is reset and the group made opaque
    // before the canvas is next shown.
    animationCanvasGroup->Require<Animator>().Rebind();
    animationCanvasGroup->Require<CanvasGroup>().alpha = 1;
}

void DanjiHoPanelManager::Relese() {
    for (const auto& label : LiveLabels())
        label->Release();
}

}  // namespace plinth::danji
