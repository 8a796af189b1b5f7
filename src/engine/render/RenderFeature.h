#pragma once

#include <string>

namespace plinth::inline engine {

class Fields;
struct CameraPass;

/// A pass that can be plugged into the pipeline and switched by name. One that is not active is never called.
class RenderFeature {
public:
    enum class Stage {
        /// Before the camera draws. The feature may leave any target set.
        BeforeScene,
        /// After opaque surfaces and the blended ground, before the transparent queue.
        BeforeTransparents,
        /// After everything, before post-processing.
        AfterScene,
    };

    virtual ~RenderFeature() = default;

    /// Lists the settings that a renderer's file may give.
    virtual void Describe(Fields& fields) = 0;
    virtual Stage When() const = 0;
    virtual void Draw(CameraPass& pass) = 0;

    std::string name;
    bool active = true;
};

}  // namespace plinth::inline engine
