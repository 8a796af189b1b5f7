#pragma once

#include "danji/core/DanjiServices.h"
#include "danji/core/ListingFilter.h"
#include "engine/math/Curve.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace plinth::inline engine {
class Text;
struct Touch;
}  // namespace plinth::inline engine

namespace plinth::inline ui {
class PlinthButton;
class ScaleInterpolator;
}  // namespace plinth::inline ui

namespace plinth::danji {

class DanjiDongRenderer;

/// The pill over a building: its name, its floors and how many of its listings pass the filters. A tap selects it.
class DongTitle : public Component {
public:
    void Construct(const DanjiServices& services, DanjiDongRenderer& building, int floors);
    void Describe(Fields& fields) override;

    /// Counts the listings of every trade type, until the next change of a filter.
    void UpdateTitle();
    /// False shows no count.
    void ForceChangeTradable(bool tradable);

    void FadeIn();
    void FadeOut();
    /// Whether the last fade that ran to its end was a fade-in.
    bool Active() const { return active; }
    Rect ScreenArea() const;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ShowCount(int count);
    void Recount(const ListingQuery& query);
    void OnTradeTypeFilterChanged(const std::string& label, std::span<const std::string> values, bool isOnlyTradable);
    void OnRoomTypeChanged(std::span<const RoomTypeData> roomTypes);
    void OnTouchDrag(const Touch& touch);
    void OnClickButton();

    Ref<ScaleInterpolator> scaler;
    Curve fadeInCurve = Curve::Linear(0, 0, 1, 1), fadeOutCurve = fadeInCurve;
    Ref<Text> dongText, floorText, itemCountText;
    Ref<SceneObject> itemMark;
    Ref<PlinthButton> button;

    const DanjiServices* services = nullptr;
    Ref<DanjiDongRenderer> building;
    ListingQuery filters;
    bool active = false, dragging = false;
};

}  // namespace plinth::danji
