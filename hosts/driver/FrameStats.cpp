/*
 * Reads processor clocks and sums up recorded frames for a JSON report. Each figure is ranked by
 * itself, so the values in one report can come from different frames.
 */
#include "hosts/driver/FrameStats.h"

#include "engine/assets/Json.h"

#include <ctime>
#include <fstream>
#include <unistd.h>

namespace plinth::host {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double ToHundredths(double value) {
    return std::round(value * 100) / 100;
}

long ResidentMegabytes() {
    long totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    // The file counts pages, and the shift turns bytes into whole mebibytes: 25600 pages of 4096
    // bytes give 100. If it can't be read, the result is 0.
    return residentPages * sysconf(_SC_PAGESIZE) >> 20;
}

}  // namespace

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double FrameStats::Percentile(double Frame::*figure, int percent) const {
    if (frames.empty())
        return 0;

    std::vector<Frame> ranked = frames;
    // With 200 frames, 99 percent gives index 19799 / 100 = 197, the 198th smallest, and 100
    // percent gives 199, the last. Ranking a copy keeps `frames` in recorded order.
    const auto rank = ranked.begin() + (std::ssize(ranked) * percent - 1) / 100;
    std::ranges::nth_element(ranked, rank, {}, figure);
    return (*rank).*figure;
}

Json FrameStats::Report() const {
    return {
        {"event", "stats"},
        {"frames", frames.size()},
        {"logic_ms_p99", ToHundredths(Percentile(&Frame::logicMs, 99))},
        {"frame_ms_median", ToHundredths(Percentile(&Frame::frameMs, 50))},
        {"frame_ms_max", ToHundredths(Percentile(&Frame::frameMs, 100))},
        {"draw_calls", std::lround(Percentile(&Frame::drawCalls, 100))},
        {"triangles", std::lround(Percentile(&Frame::triangles, 100))},
        {"rss_mb", ResidentMegabytes()},
    };
}

}  // namespace plinth::host
