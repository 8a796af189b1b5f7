#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>

namespace plinth::inline ui {

/// Scales its object along a curve, for at most a second.
class ScaleInterpolator : public Component {
public:
    /// `Appear` starts whenever it is enabled; `Manually` waits for `Activate`.
    enum class ActivateMode { Appear, Manually };
    friend constexpr auto EnumNames(ActivateMode) { return std::array{"Appear", "Manually"}; }

    /// Does not start it. Below a speed of 1 the curve's end is never reached.
    void SetInterploation(Vec3 newSource, Vec3 newDest, Curve newCurve, float newSpeed,
                          std::function<void()> newOnComplete = {});
    /// Starts from the source scale.
    void Activate();
    bool Complete() const { return complete; }

    void Describe(Fields& fields) override;

    ActivateMode Mode = ActivateMode::Appear;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Vec3 source{1}, dest{1};
    Curve curve = Curve::Linear(0, 0, 1, 1);
    float speed = 1;
    std::function<void()> onComplete;
    float time = 0;
    bool complete = true;
};

}  // namespace plinth::inline ui
