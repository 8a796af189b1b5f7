#pragma once

#include "data/records/Polygon.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace plinth::danji {

/// A unit's shell, a little wider so that it wins over the walls, and lower so that stacked ones stay apart.
Polygon HighlightShape(Polygon shell);

/// A pulsing glow in the shape of a unit. It adds the renderer to its object.
class DanjiSelectedItemFX final : public Component {
public:
    /// `glow` is copied.
    void Construct(const Polygon& shell, const Material& glow, Color color);

    /// Freezes the glow at its strongest. Once let go, it pulses again from the next time that it is shown.
    void HoldFXMax(bool hold);

private:
    void OnEnable() override { pulsing = !held; }
    void Update() override;
    void SetStrength(float strength);

    MaterialPtr material;
    bool held = false, pulsing = true;
};

}  // namespace plinth::danji
