#pragma once

#include "engine/math/Vector.h"

namespace plinth::host {

/// Where the module draws: a window or a picture in memory. Its GL context is current for as long as it lives.
class Display {
public:
    virtual ~Display() = default;

    /// In pixels.
    virtual IVec2 Size() const = 0;
    virtual void Resize(IVec2 size) = 0;
    /// Returns once what was drawn is finished and on show.
    virtual void Present() = 0;
};

}  // namespace plinth::host
