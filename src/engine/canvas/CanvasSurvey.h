#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/draw/MaskClip.h"

#include <deque>

namespace plinth::inline engine {

/// One walk over the live canvases: what they show and where they can be touched, in drawing order.
/// It holds plain pointers, and is good until the scene changes.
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

    /// World canvases first, then overlays; each kind by its order.
    const std::deque<Sheet>& Sheets() const { return sheets; }

private:
    void Visit(RectTransform& rect, Item item, Sheet* sheet);
    void VisitChildren(const SceneObject& object, const Item& item, Sheet* sheet);
    Sheet* Enter(Canvas& canvas, Item& item, Sheet* outer);

    std::deque<Sheet> sheets;
    std::deque<MaskClip> clips;
};

}  // namespace plinth::inline engine
