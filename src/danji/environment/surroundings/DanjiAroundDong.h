#pragma once

#include "engine/render/MeshRenderer.h"

namespace plinth::danji {

/// The buildings of a neighbouring complex, which change colour while it is selected.
class DanjiAroundDong : public Component {
public:
    /// Fades from the town's colour in a quarter of a second.
    void ChangeColor(Color target);
    void ResetColor();

private:
    void OnCreate() override;
    void OnDisable() override { ResetColor(); }
    Task<> Fade(Color target);

    Ref<MeshRenderer> renderer;
    MaterialPtr initialMaterial;
};

}  // namespace plinth::danji
