#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpMessage.h"

namespace plinth::inline engine {

/// Starts the transfer at once, off the main thread; dropping the task aborts it.
/// Failures, a malformed address, method or header among them, come back in the response and are never thrown.
Task<HttpResponse> SendHttp(HttpRequest request);

}  // namespace plinth::inline engine
