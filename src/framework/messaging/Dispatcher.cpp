/*
 * Empties each message's listener list but keeps the message objects, so references from Get stay
 * valid.
 */
#include "framework/messaging/Dispatcher.h"

namespace plinth::inline framework {

void Dispatcher::Clear() {
    for (auto& [type, message] : Service<Dispatcher>().messages)
        message->RemoveAllListeners();
}

}  // namespace plinth::inline framework
