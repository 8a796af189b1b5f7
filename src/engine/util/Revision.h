#pragma once

#include <atomic>
#include <cstdint>

namespace plinth::inline engine {

/// A value that no earlier call has returned, from whichever thread: what a changed asset takes, so that anything made
/// from it before can tell that it is no longer current.
inline std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last;
    return ++last;
}

}  // namespace plinth::inline engine
