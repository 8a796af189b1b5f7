#pragma once

#include "ui/core/TagUI.h"

namespace plinth::danji {

/// A marker that points at the window of a listing. It starts hidden.
class ItemLocationTag : public TagUI {
public:
    void Initialize() override;
    /// The point of the world that it follows.
    void SetPosition(Vec3 point) { itemPosition = point; }

private:
    static constexpr float FarAway = 100000;

    void LateUpdate() override;

    Vec3 itemPosition{FarAway};
};

}  // namespace plinth::danji
