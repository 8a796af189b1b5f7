#pragma once

#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/FrameUniforms.h"

namespace plinth::inline engine {

class Light;
enum class LightType;

/// Null when there is none.
const Light* FindBrightest(LightType type);
/// What a light adds to a surface that faces it, in linear light.
Vec4 Radiance(const Light& light);

class MeshPainter;

/// Chooses the point lights for a view.
class Lamps {
public:
    /// Gives the lights to `painter`, and has each item drawn with those that reach it.
    void Apply(const View& view, std::span<DrawItem> items, MeshPainter& painter);

private:
    std::vector<const Light*> chosen;
};

}  // namespace plinth::inline engine
