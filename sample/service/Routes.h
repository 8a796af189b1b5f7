#pragma once

#include "sample/service/Request.h"

#include <string_view>

namespace plinth::sample {

/// What the back end at `host` says to a request when all is well. Safe on any thread.
Reply Answer(const Request& request, std::string_view host);

}  // namespace plinth::sample
