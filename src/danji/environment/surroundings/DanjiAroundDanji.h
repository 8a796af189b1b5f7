#pragma once

#include "danji/core/DanjiServices.h"
#include "danji/environment/surroundings/AreaBuildingSet.h"

namespace plinth::inline engine {
struct Touch;
}

namespace plinth::danji {

class AroundDanjiCanvas;
class DanjiAroundDong;

/// A neighbouring complex: keeps its title above its buildings, and highlights it when the title is tapped.
class DanjiAroundDanji : public Component {
public:
    /// Takes over the title.
    void Construct(const DanjiServices& value, const AreaBuildingSet::Neighbour& neighbour,
                   AroundDanjiCanvas& ownTitle);

    void LastDo();
    /// Fetches its ground plan if need be, then shows that, colours it and turns the camera to it.
    void Select();
    void Unselect();
    bool Contains(const Ref<DanjiAroundDong>& part) const { return part == dong; }

private:
    void OnDestroy() override;

    Vec3 Anchor() const { return WithY(bounds.Center(), bounds.max.y); }
    void UpdateVisibility();
    bool IsInView() const;
    bool IsTitleCovered() const;

    void OnClickTitle();
    void OnTouch(const Touch& touch);
    void OnTouchDrag(const Touch&) { dragging = true; }
    void OnTouchUp(const Touch&) { dragging = false; }

    Task<> ShowSelected();

    const DanjiServices* services = nullptr;
    int areaDanjiId = 0;
    Bounds bounds;
    Ref<DanjiAroundDong> dong;
    Ref<AroundDanjiCanvas> title;
    Ref<SceneObject> decal;

    bool introFinished = false;
    int titleUpdateTick = 0;
    bool selected = false;
    /// The camera is still on its way, so being out of view does not end the selection.
    bool forceSelect = false;
    bool dragging = false;
    Vec2 lastTouchMovement;
};

}  // namespace plinth::danji
