#pragma once

#include <optional>

namespace plinth::inline data {

/// The envelope of a reply. What one without success or without data means is up to the caller.
template <class T>
struct BaseResponse {
    bool success = false;
    int code = 0;
    std::optional<T> data;

    bool HasData() const { return success && data.has_value(); }
};

}  // namespace plinth::inline data
