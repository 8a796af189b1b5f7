#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/draw/MaskClip.h"

#include <cstdint>
#include <deque>

namespace plinth::inline engine {

/// One walk over the live canvases: what they show and where they can be touched, in drawing order.
/// It holds plain pointers, and is good while `IsCurrent`.
class CanvasSurvey {
public:
    /// An object with graphics or a touch area, and what it inherits.
    struct Item {
        RectTransform* rect = nullptr;
        /// The nearest one above it.
        Canvas* canvas = nullptr;
        const MaskClip* clip = nullptr;
        float alpha = 1;
        bool canvasTouchable = false, blocksRaycasts = true;
    };

    /// The items that a canvas draws together.
    struct Sheet {
        Canvas* canvas = nullptr;
        bool overlay = false;
        int order = 0;
        std::vector<Item> items;
    };

    /// `Touchable` leaves out the outermost canvases in which nothing can be touched.
    enum class Scope { All, Touchable };

    explicit CanvasSurvey(Scope scope = Scope::All);
    CanvasSurvey(const CanvasSurvey&) = delete;

    /// World canvases first, then overlays; each kind by its order.
    const std::deque<Sheet>& Sheets() const { return sheets; }
    /// Nothing that the walk took in has changed since: the hierarchy, what is live and enabled, the canvases'
    /// settings, the groups' and the masks'. The items' own placements are not taken in, so they may move.
    bool IsCurrent() const;

private:
    /// What the walk read of a canvas, a group or a mask, beside the hierarchy.
    struct CanvasSettings {
        const Canvas* canvas;
        CanvasSpace space;
        std::optional<int> order;
        std::optional<bool> touchable;
        bool operator==(const CanvasSettings&) const = default;
    };
    struct GroupSettings {
        const CanvasGroup* group;
        float alpha;
        bool blocksRaycasts;
        bool operator==(const GroupSettings&) const = default;
    };
    struct MaskSettings {
        const Mask* mask;
        Mat4 localToWorld;
        Rect rect;
        float radius;
        bool operator==(const MaskSettings&) const = default;
    };

    static CanvasSettings Read(const Canvas& canvas);

    void Visit(RectTransform& rect, Item item, Sheet* sheet);
    void VisitChildren(const SceneObject& object, const Item& item, Sheet* sheet);
    Sheet* Enter(Canvas& canvas, Item& item, Sheet* outer);

    std::deque<Sheet> sheets;
    std::deque<MaskClip> clips;
    std::uint64_t hierarchyVersion, changesOutside;
    std::vector<CanvasSettings> canvases;
    /// The outermost canvases walked, with their `liveChanges`.
    std::vector<std::pair<const Canvas*, std::uint64_t>> roots;
    std::vector<GroupSettings> groups;
    std::vector<MaskSettings> masks;
};

}  // namespace plinth::inline engine
