#pragma once

#include "danji/core/DanjiCameraState.h"

#include <string>

namespace plinth::inline ui {
class WidgetOwner;
}

namespace plinth::danji {

struct DanjiServices;

/// The title of the present view, that of the next during a flight, and the count of households under them.
class HeaderTitles {
public:
    HeaderTitles(const DanjiServices& services, WidgetOwner& header) : services(services), header(header) {}

    void ShowCurrent(DanjiCameraState state);
    void ShowNext(DanjiCameraState state);
    void UpdateSubtitle();

private:
    /// The header's title in that view.
    std::string HeaderTextByCameraState(DanjiCameraState state) const;
    int CountHouseholds() const;

    const DanjiServices& services;
    WidgetOwner& header;
};

}  // namespace plinth::danji
