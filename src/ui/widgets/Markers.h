#pragma once

#include "engine/scene/Component.h"

// Components without behaviour, which a template may carry to say what an object is.
namespace plinth::inline ui {

/// The group of a video's controls.
class VimeoControllerCanvasGroup final : public Component {};

/// A camera for looking at a complex while authoring it.
class DanjiEditorCameraController final : public Component {};

/// An object whose children a hierarchy view should show.
class HierarchyExpander final : public Component {};

/// Stairs that can be climbed.
class StairClimb final : public Component {};

}  // namespace plinth::inline ui
