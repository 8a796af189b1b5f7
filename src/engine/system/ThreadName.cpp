/*
 * Cuts the name first, since Linux refuses a longer one and keeps the old name.
 */
#include "engine/system/ThreadName.h"

#include <pthread.h>

namespace plinth::inline engine {

void NameThisThread(const std::string& name) {
    constexpr std::size_t LongestName = 15;
    pthread_setname_np(pthread_self(), name.substr(0, LongestName).c_str());
}

}  // namespace plinth::inline engine
