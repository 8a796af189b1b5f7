#pragma once

#include "engine/assets/JsonFwd.h"

#include <vector>

namespace plinth::host {

/// The processor time of this thread, which other load on the machine hardly changes.
double ThreadMilliseconds();
/// The same for all threads together.
double ProcessMilliseconds();

/// What a run of frames cost.
class FrameStats {
public:
    struct Frame {
        double logicMs = 0;  ///< The frame without its drawing.
        double frameMs = 0;
        double logicProcessorMs = 0;
        double frameProcessorMs = 0;  ///< Of all threads.
        double drawCalls = 0;
        double triangles = 0;
    };

    void Add(const Frame& frame) { frames.push_back(frame); }
    void Add(const FrameStats& more) { frames.insert(frames.end(), more.frames.begin(), more.frames.end()); }

    /// 100 gives the largest; 0 without frames.
    double Percentile(double Frame::*figure, int percent) const;
    /// {"event": "stats", ...}; the draw calls and triangles are those of the heaviest frame.
    Json Report() const;

private:
    std::vector<Frame> frames;
};

}  // namespace plinth::host
