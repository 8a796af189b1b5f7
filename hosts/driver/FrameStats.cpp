#include "hosts/driver/FrameStats.h"

#include "engine/assets/Json.h"

#include <fstream>
#include <unistd.h>

namespace plinth::host {
namespace {

template <class T>
T Percentile(std::vector<FrameStats::Frame> frames, T FrameStats::Frame::*figure, int percent) {
    if (frames.empty())
        return 0;
    const auto rank = frames.begin() + (std::ssize(frames) * percent - 1) / 100;
    std::ranges::nth_element(frames, rank, {}, figure);
    return (*rank).*figure;
}

double ToHundredths(double value) {
    return std::round(value * 100) / 100;
}

long ResidentMegabytes() {
    long totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

}  // namespace

Json FrameStats::Report() const {
    return {
        {"event", "stats"},
        {"frames", frames.size()},
        {"logic_ms_p99", ToHundredths(Percentile(frames, &Frame::logicMs, 99))},
        {"frame_ms_median", ToHundredths(Percentile(frames, &Frame::frameMs, 50))},
        {"draw_calls", Percentile(frames, &Frame::drawCalls, 100)},
        {"triangles", Percentile(frames, &Frame::triangles, 100)},
        {"rss_mb", ResidentMegabytes()},
    };
}

}  // namespace plinth::host
