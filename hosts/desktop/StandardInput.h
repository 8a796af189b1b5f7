#pragma once

#include <string>
#include <vector>

namespace plinth::host {

/// Reads standard input by lines without ever waiting for it.
class StandardInput {
public:
    /// The lines completed since the last call, blank ones left out.
    std::vector<std::string> TakeLines();

private:
    std::string pending;
    bool closed = false;
};

}  // namespace plinth::host
