#include "engine/system/Screen.h"

#include "engine/Engine.h"

namespace plinth::inline engine {

const ScreenMetrics& Screen::Metrics() {
    return Service<Screen>().metrics;
}

void Screen::Set(const ScreenMetrics& metrics) {
    if (std::exchange(Service<Screen>().metrics, metrics) != metrics)
        Changed().Raise();
}

Event<>& Screen::Changed() {
    return Service<Screen>().changed;
}

}  // namespace plinth::inline engine
