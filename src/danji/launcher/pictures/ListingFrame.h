#pragma once

#include "danji/core/DanjiServices.h"
#include "danji/launcher/pictures/ClearedView.h"
#include "data/records/WindowPoint.h"
#include "engine/async/Task.h"

namespace plinth::danji {

/// Sets the scene for a picture of one unit from outside, and puts it back.
class ListingFrame {
public:
    /// Whether the buildings keep their room types' colours, and the other buildings their counts of listings.
    enum class Look { Usual, Plain };

    explicit ListingFrame(const DanjiServices& services) : services(services) {}

    /// From the complex view. Ends when the picture can be taken.
    Task<> Frame(Ref<DanjiDongRenderer> dong, std::string hoNumber, WindowPoint window, Look look);
    /// Ends back in the complex view.
    Task<> Restore();
    /// Until the camera is at rest in the complex view, if it is in the building view or on its way.
    Task<> LeaveDongView() const;

private:
    Task<> WaitForCamera() const;
    void SetPlain(bool plain) const;

    const DanjiServices& services;
    ClearedView view;
    Ref<DanjiDongRenderer> framedDong;
    std::string framedHo;
};

}  // namespace plinth::danji
