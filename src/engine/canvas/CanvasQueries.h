#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace plinth::inline engine {

class Canvas;
class SceneObject;

/// An object under a screen point, and the nearest canvas above it.
struct CanvasHit {
    Ref<SceneObject> object;
    Ref<Canvas> canvas;
};

/// All touchable objects under a point of the screen, the topmost first.
std::vector<CanvasHit> RaycastCanvases(Vec2 screenPoint);

/// A text that is on the screen.
struct VisibleText {
    /// Without markup.
    std::string text;
    /// Around its characters, as far as masks and the screen show them, in pixels from the bottom left.
    Rect screenRect;
    Ref<SceneObject> object;
};

/// The texts of all canvases in drawing order, but for those that are inactive, faded out, masked, off the screen
/// or wholly behind an opaque panel of an overlay.
std::vector<VisibleText> FindVisibleTexts();

}  // namespace plinth::inline engine
