/*
 * Ties a unit's text to graphics borrowed from the manager's pool. Show spawns them at first and
 * keeps them while hidden; after Release, the next Show spawns again. Whenever `shown` is set,
 * `graphics` is too.
 */
#include "danji/buildings/units/UnitLabel.h"

#include "danji/buildings/units/DanjiHoPanelManager.h"

namespace plinth::danji {

UnitLabel::UnitLabel(DanjiHoPanelManager& manager, const DanjiHoData& unit)
    : manager(manager), unit(unit), text{unit.meta.호} {
    manager.labels.emplace_back(this);
}

void UnitLabel::SetText(PanelText value) {
    text = std::move(value);
    if (shown)
        graphics->Show(*shown, text);
}

void UnitLabel::Show(const DanjiHoPanel* panel) {
    // Panels are compared by address, so showing the same one again starts no new fade.
    if (panel == shown)
        return;

    shown = panel;
    if (shown && !graphics)
        graphics = manager->pool->Spawn();
    if (graphics)
        graphics->Object().SetActive(shown);
    if (shown) {
        graphics->Show(*shown, text);
        manager->FadeIn(*graphics);
    }
}

void UnitLabel::Release() {
    if (graphics && manager)
        manager->pool->Despawn(*graphics);
    graphics = nullptr;
    shown = nullptr;
}

void UnitLabel::PlayAnimationOnClick() {
    graphics->PlayAnimationOnClick();
}

}  // namespace plinth::danji
