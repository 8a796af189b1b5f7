#pragma once

#include <string>
#include <vector>

namespace plinth::modelhouse {

/// What the full-screen video reads of the video wall that opened it.
class IVideoWall {
public:
    /// The addresses that the wall plays, in order.
    virtual const std::vector<std::string>& StreamURLs() const = 0;
    /// The video that the wall's own player is set to; empty while it has none.
    virtual std::string PlayerVideoId() const = 0;

protected:
    ~IVideoWall() = default;
};

}  // namespace plinth::modelhouse
