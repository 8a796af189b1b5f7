#pragma once

#include "engine/net/HttpMessage.h"

#include <ctime>

namespace plinth::inline engine {

/// The headers that sign `request`, all of its own headers included, with Signature Version 4. A query must come
/// encoded and sorted. Throws `std::invalid_argument` for a malformed address.
///
/// libcurl can sign too, but given a date other than the device's it sends that header twice, which spoils the
/// signature.
HttpHeaders AwsSignatureHeaders(const HttpRequest& request, const AwsSigning& signing, std::time_t now);

}  // namespace plinth::inline engine
