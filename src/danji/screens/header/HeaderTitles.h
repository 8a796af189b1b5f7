#pragma once

#include "danji/core/DanjiCameraState.h"

#include <string>

namespace plinth::inline ui {
class WidgetOwner;
}

namespace plinth::danji {

class DanjiManager;

/// The title of the present view, that of the next during a flight, and the count of households under them.
class HeaderTitles {
public:
    HeaderTitles(const DanjiManager& manager, WidgetOwner& header) : manager(manager), header(header) {}

    void ShowCurrent(DanjiCameraState state);
    void ShowNext(DanjiCameraState state);
    void UpdateSubtitle();

private:
    int CountHouseholds() const;

    const DanjiManager& manager;
    WidgetOwner& header;
};

}  // namespace plinth::danji
