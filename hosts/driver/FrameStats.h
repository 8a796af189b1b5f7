#pragma once

#include "engine/assets/JsonFwd.h"

#include <cstdint>
#include <vector>

namespace plinth::host {

/// What a run of frames cost.
class FrameStats {
public:
    struct Frame {
        double logicMs = 0;  ///< The frame without its drawing.
        double frameMs = 0;
        std::int64_t drawCalls = 0;
        std::int64_t triangles = 0;
    };

    void Add(const Frame& frame) { frames.push_back(frame); }
    /// {"event": "stats", ...}; the draw calls and triangles are those of the heaviest frame.
    Json Report() const;

private:
    std::vector<Frame> frames;
};

}  // namespace plinth::host
