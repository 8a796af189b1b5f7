#pragma once

#include "engine/Engine.h"
#include "engine/render/pipeline/Roster.h"

namespace plinth::inline engine {

class Camera;
class Drawable;
class Light;
class LodGroup;
class PlanarReflection;
class Renderer;
class ScreenOverlay;
class Volume;

/// The service that lists what is enabled and has a part in the picture.
struct RenderScene {
    Roster<Camera> cameras;
    Roster<Renderer> renderers;
    Roster<Light> lights;
    Roster<LodGroup> lodGroups;
    Roster<Volume> volumes;
    Roster<PlanarReflection> reflections;
    Roster<Drawable> drawables;
    Roster<ScreenOverlay> overlays;

    /// Set by an overlay that hides the whole screen in this frame, which spares the cameras their work.
    bool screenIsCovered = false;
};

}  // namespace plinth::inline engine
