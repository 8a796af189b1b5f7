#pragma once

#include "engine/canvas/widgets/Toggle.h"
#include "ui/core/TagUI.h"

namespace plinth::danji {

/// "1F" for level 0.
inline std::string FloorLabel(int level) {
    return std::to_string(level + 1) + "F";
}

/// One level in the floor plan's switch for units that have several. It joins the toggle group above it.
class DuplexEntry : public TagUI {
public:
    void SetData(int level, bool selected) {
        SetText("sys_floor_txt", FloorLabel(level));
        Switch().SetOnWithoutNotify(selected);
    }

    Event<bool>& OnToggled() { return Switch().valueChanged; }

private:
    Toggle& Switch() { return Object().Require<Toggle>("panel"); }
};

}  // namespace plinth::danji
