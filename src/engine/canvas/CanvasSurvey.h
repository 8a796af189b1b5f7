#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/draw/MaskClip.h"

#include <cstdint>
#include <deque>
#include <ranges>

namespace plinth::inline engine {

/// One walk over the live canvases: what they show and where they can be touched, in drawing order.
/// It holds plain pointers: once anything that it took in has changed, it is good again only after `Update`.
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
    auto Sheets() const {
        return ordered | std::views::transform([](const Sheet* sheet) -> const Sheet& { return *sheet; });
    }
    /// Walks again what has changed since the last walk: the hierarchy, what is live and enabled, the canvases'
    /// settings, the groups' and the masks'. The items' own placements are not taken in, so they may move. Only the
    /// outermost canvases in which something changed are walked again, unless the hierarchy or the canvases did.
    void Update();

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

    /// The walk of one outermost canvas, in its own order.
    class Part {
    public:
        explicit Part(Canvas& root) : root(root) { Walk(); }
        /// Unless something within it has started or stopped running, or a group or mask has changed.
        bool IsCurrent() const;
        void Walk();
        const std::deque<Sheet>& Sheets() const { return sheets; }

    private:
        void Visit(RectTransform& rect, Item item, Sheet* sheet);
        void VisitChildren(const SceneObject& object, const Item& item, Sheet* sheet);
        Sheet* Enter(Canvas& canvas, Item& item, Sheet* outer);

        Canvas& root;
        std::uint64_t liveChanges = 0;
        std::deque<Sheet> sheets;
        std::deque<MaskClip> clips;
        std::vector<GroupSettings> groups;
        std::vector<MaskSettings> masks;
    };

    static CanvasSettings Read(const Canvas& canvas);
    /// Whether the hierarchy, the canvases and their settings are as they were at the last whole walk.
    bool OutlineIsCurrent() const;
    void WalkAll();
    void Order();

    Scope scope;
    std::uint64_t hierarchyVersion = 0, changesOutside = 0;
    std::vector<CanvasSettings> canvases;
    std::deque<Part> parts;
    std::vector<const Sheet*> ordered;
};

}  // namespace plinth::inline engine
