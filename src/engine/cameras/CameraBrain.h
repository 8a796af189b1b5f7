#pragma once

#include "engine/cameras/VirtualCamera.h"
#include "engine/render/pipeline/Roster.h"
#include "engine/scene/Event.h"

namespace plinth::inline engine {

enum class BlendStyle { Cut, EaseInOut, Linear };
constexpr auto EnumNames(BlendStyle) {
    return std::array{"Cut", "EaseInOut", "Linear"};
}

/// How a brain goes from one live camera to the next.
struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float seconds = 2;

    bool IsCut() const { return style == BlendStyle::Cut || !(seconds > 0); }
    void Describe(Fields& fields);
};

/// The share of the way that a blend has gone after `progress`, from 0 to 1, of its time.
float BlendWeight(BlendStyle style, float progress);
/// Positions and fields of view are mixed in proportion, rotations along the shortest arc.
CameraPose Interpolate(const CameraPose& from, const CameraPose& to, float weight);

/// Drives the `Camera` on its object, and that object, from the live virtual camera of its channel: the enabled one of
/// highest priority. When another goes live it blends there from wherever the camera is, by its default blend; from
/// no live camera it cuts. With none live the camera stays where it is, and while the brain is disabled nothing moves.
///
/// It acts late in each frame, after late updates and before drawing.
class CameraBrain : public Component {
public:
    void Describe(Fields& fields) override;

    const CameraBlend& DefaultBlend() const { return defaultBlend; }
    void SetDefaultBlend(const CameraBlend& value) { defaultBlend = value; }
    /// Keeps the style.
    void SetDefaultBlend(float seconds) { defaultBlend.seconds = seconds; }

    /// The live virtual camera, or none.
    const Ref<VirtualCamera>& ActiveVirtualCamera() const { return live; }
    bool IsBlending() const { return blend.has_value(); }

    /// Takes the virtual cameras whose `channel` is the same.
    int channel = 0;
    /// Raised late in the frame in which a virtual camera goes live, once the brain has begun to move there, with that
    /// camera and the one it blends from: none for the first camera, and none when it cuts.
    Event<Ref<VirtualCamera>, Ref<VirtualCamera>> cameraActivated;

private:
    friend class CameraBrains;

    struct Blend {
        CameraPose from;
        /// Followed while it stays enabled; none when the blend began in the middle of another.
        Ref<VirtualCamera> fromCamera;
        CameraBlend how;
        float elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    /// Returns whether a camera went live, so that `cameraActivated` is due.
    bool Step(std::span<VirtualCamera* const> cameras, float delta);
    CameraPose CurrentPose() const;
    void Apply(const CameraPose& pose);

    CameraBlend defaultBlend;
    Ref<VirtualCamera> live, previous;
    std::optional<Blend> blend;
};

/// The enabled brains and virtual cameras, which it steps late in each frame.
class CameraBrains : public Tracked {
public:
    CameraBrains();

    std::uint64_t NextRaise() { return ++raises; }

    Roster<VirtualCamera> cameras;
    Roster<CameraBrain> brains;

private:
    void Step();

    std::uint64_t raises = 0;
    std::vector<Ref<CameraBrain>> activated;
};

void RegisterCameraComponents();

}  // namespace plinth::inline engine
