#pragma once

#include "engine/assets/JsonFwd.h"
#include "engine/async/TaskScope.h"

#include <string>
#include <string_view>

namespace plinth::inline framework {

/// Posts envelopes to a Sentry service. One that cannot be delivered is lost without a word: reporting that would loop.
class SentryTransport {
public:
    /// Throws `std::invalid_argument` unless `dsn` has the form "https://key@host/project".
    explicit SentryTransport(std::string_view dsn);

    /// `type` is "event" or "transaction", and `item` has an "event_id".
    void Send(std::string_view type, const Json& item);
    bool IsSending() const { return underWay > 0; }

private:
    Task<> Post(std::string envelope);

    std::string url;
    std::string key;
    int underWay = 0;
    TaskScope posts;
};

}  // namespace plinth::inline framework
