#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace plinth::inline engine {

enum class LightType { Directional, Point, Fill };
constexpr auto EnumNames(LightType) {
    return std::array{"Directional", "Point", "Fill"};
}

/// The brightest directional light is the sun, which shines along its object's +z and alone casts shadows. Of the point
/// lights in view, the 32 nearest to the camera shine. The brightest fill light, also along +z, adds its share of the
/// sky's light to the faces that it falls on, so it fades with the day.
class Light : public Component {
public:
    void Describe(Fields& fields) override;

    LightType type = LightType::Point;
    Color color = colors::White;
    /// At 1, a white surface that faces the light is white under the default sky.
    float intensity = 1;

    /// Of the sun: from 0, for no shadows, to 1.
    float shadowStrength = 1;

    /// Of a point light: where it has faded to nothing, in metres whatever the object's scale.
    float range = 5;
    /// Point lights in view shine on all the layers that any of them names.
    LayerMask layers = LayerMask::All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace plinth::inline engine
