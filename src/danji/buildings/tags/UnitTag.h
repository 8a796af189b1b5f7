#pragma once

#include "danji/buildings/tags/TagCollisionController.h"
#include "danji/buildings/units/IHoRenderer.h"
#include "engine/canvas/RectTransform.h"

namespace plinth::inline engine {
class Line;
}

namespace plinth::danji {

/// Base of the cards on the screen that a leader line ties to a unit's panel. A relocator shows and places them.
class UnitTag : public RectComponent, public TagCollisionItem {
public:
    void Describe(Fields& fields) override;

    /// Tells it apart from the other tags of its kind.
    virtual int Id() const = 0;
    void SetHoPanel(const IHoRenderer& hoRenderer) { unit = hoRenderer; }
    void SetEnableByFilters(bool value) { enableByFilters = value; }

    /// Finds the panel on the screen, and shows the tag if that is in sight. Returns whether it is.
    bool UpdateVisibilityState();
    /// The half of the screen in which the panel is.
    bool IsRight() const;
    /// Moves the card to its place, gliding there with `interp`, and redraws the leader.
    void UpdatePosition(bool interp);
    /// Destroys it, with its leader.
    void Clear();

protected:
    /// Starts hidden, with the leader behind all cards.
    void Construct(const DanjiServices& services);

    /// Whether a panel at that screen point may have a tag.
    virtual bool IsInTagArea(Vec2) const { return true; }
    virtual const char* ThrottleReason() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    const DanjiServices* services = nullptr;
    /// Of the card, but not of the space it takes.
    float pressScale = 1;

private:
    bool IsInSight(const DanjiHoPanel& panel) const;
    void Follow(const DanjiHoPanel& panel);
    /// To the right for `side` 1 and to the left for -1. False if the screen has no room there.
    bool StandBeside(const DanjiHoPanel& panel, float side);

    Ref<SceneObject> leader;
    Ref<Line> line;
    /// From the panel to the card's centre, at least, on the right half of the screen.
    Vec2 sideOffset;

    Ref<const IHoRenderer> unit;
    bool enableByFilters = true;
    const DanjiHoPanel* target = nullptr;
    Vec2 leaderEnd, velocity;
};

}  // namespace plinth::danji
