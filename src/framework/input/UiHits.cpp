/*
 * Judges a screen point by the canvas elements that a raycast finds there; with no hits, both
 * answers are false.
 */
#include "framework/input/UiHits.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/input/IgnoreBlockInput.h"

#include <algorithm>

namespace plinth::inline framework {

bool IsBlockedByUI(Vec2 screenPoint) {
    const std::vector<CanvasHit> hits = RaycastCanvases(screenPoint);
    // `none_of` is true for an empty list, so without the first test a point over bare scene would
    // count as blocked.
    return !hits.empty() &&
           std::ranges::none_of(hits, [](const CanvasHit& hit) { return hit.object->TryGet<IgnoreBlockInput>(); });
}

bool IsOverButton(Vec2 screenPoint) {
    return std::ranges::any_of(RaycastCanvases(screenPoint), [](const CanvasHit& hit) {
        // Looks both ways, so a label inside a button counts, and so does a panel around one.
        return hit.object->GetComponentInParent<Button>() || hit.object->GetComponentInChildren<Button>();
    });
}

}  // namespace plinth::inline framework
