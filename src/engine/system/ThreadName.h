#pragma once

#include <string>

namespace plinth::inline engine {

/// Names the calling thread as the system lists it, so that one left running shows where it came from. Threads it
/// starts take the name too. Only the first 15 bytes are kept.
void NameThisThread(const std::string& name);

}  // namespace plinth::inline engine
