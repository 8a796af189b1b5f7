#pragma once

#include "danji/core/DanjiServices.h"

namespace plinth::inline engine {
class RectTransform;
}

namespace plinth::danji {

/// Keeps a button at the side of the window view below the agent's card, which comes and shrinks by itself.
class SideButton : public Tracked {
public:
    /// Anchored heights.
    struct Places {
        float underAgentCard, alone;
    };

    SideButton(const DanjiServices& services, RectTransform& rect, Places places);

    /// For the unit that is being entered.
    void Place();

private:
    const DanjiServices& services;
    Ref<RectTransform> rect;
    Places places;
};

}  // namespace plinth::danji
