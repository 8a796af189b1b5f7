#pragma once

#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/text/RichText.h"
#include "engine/scene/SceneObject.h"

namespace plinth::danji {

/// Captions its object's text as the button that lists the room types.
class HoRoomTypeButton final : public Component {
    void OnCreate() override { Object().Require<Text>().SetText("타입정보"); }
};

/// Captions its object's text as the button that leads to a unit's details.
class HoRoomTypeDetailButton final : public Component {
public:
    /// `ho` is the unit's number, without "호".
    void UpdateHo(std::string_view ho) { Object().Require<Text>().SetText(LiteralText(ho) + "호 자세히보기"); }

private:
    void OnCreate() override { Object().Require<Text>().SetText("자세히보기"); }
};

}  // namespace plinth::danji
