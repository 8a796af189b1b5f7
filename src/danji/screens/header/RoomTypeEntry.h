#pragma once

#include "data/records/DanjiData.h"
#include "ui/core/TagUI.h"

namespace plinth::danji {

/// The chip of one room type: its colour and its area. A click leaves it to the owner to select it.
class RoomTypeEntry : public TagUI {
public:
    /// Makes it wide enough for its label in either unit, so that the rows stay as they are when the unit changes.
    void Initilize(const RoomTypeData& data, Color color);
    void ShowArea(bool pyeong);
    void SetEnable(bool selected);
    float Size() const;

private:
    RoomTypeTitle title;
};

/// A row of chips below the top one.
class RoomTypeEntryList : public TagUI {
public:
    SceneObject& ListRoot() const { return Object().Require("sys_room_type_list"); }
};

}  // namespace plinth::danji
