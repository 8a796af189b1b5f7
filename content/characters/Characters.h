#pragma once

#include "content/kit/BundleWriter.h"

namespace plinth::content {

/// What `WriteCharacters` put in a bundle, as paths from its root.
struct CharacterFiles {
    /// The character templates, each a skinned figure with an animator, a "shadowplane" child and no collider.
    std::vector<std::string> templates;
    /// The 3D carousel cell, whose "CharacterCellScroll" clip moves it along the carousel by scroll position.
    std::string cell;
    /// The screen's cell over it, whose "scroll" clip does the same on the canvas.
    std::string scrollCell;
};

/// The scroll position from one carousel cell to the next. At this spacing no cell comes to rest at 0 or 1, where
/// a cell would take the selection.
constexpr float CarouselCellInterval = 0.2f;

/// Writes the stylised characters under "characters/": a .glb of one skinned mesh, its skeleton and its clips Idle,
/// Walk, Run and Talk for each, materials, a blob shadow, the templates and the carousel cells.
CharacterFiles WriteCharacters(BundleWriter& bundle);

}  // namespace plinth::content
