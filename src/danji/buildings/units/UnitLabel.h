#pragma once

#include "danji/buildings/units/PanelText.h"
#include "engine/scene/Ref.h"

namespace plinth::danji {

class DanjiHoPanelManager;
class HoPanelComponent;
struct DanjiHoPanel;

/// A unit's text, and the one of its panels on which that is shown. It follows the prices for as long as it lives,
/// and takes graphics from the manager only when first shown.
class UnitLabel : public Tracked {
public:
    UnitLabel(DanjiHoPanelManager& manager, const DanjiHoData& unit);

    const DanjiHoData& Unit() const { return unit; }
    void SetText(PanelText value);
    void ResetTitle() { SetText({unit.meta.호, text.info, text.isPrice}); }

    const DanjiHoPanel* Shown() const { return shown; }
    /// Null hides it. The panel must stay where it is in memory.
    void Show(const DanjiHoPanel* panel);
    /// Hides it and gives the graphics back.
    void Release();
    /// Only while it is shown.
    void PlayAnimationOnClick();

private:
    Ref<DanjiHoPanelManager> manager;
    const DanjiHoData& unit;
    PanelText text;
    const DanjiHoPanel* shown = nullptr;
    Ref<HoPanelComponent> graphics;
};

}  // namespace plinth::danji
