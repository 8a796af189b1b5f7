/*
 * Collects form fields as percent-encoded pairs in a `WebRequestParameter`, whose text becomes the
 * bytes when the form converts to a `WebRequestBody`.
 */
#include "framework/net/WebRequestBody.h"

#include "engine/net/Url.h"
#include "framework/net/WebRequestLogger.h"

#include <stdexcept>

namespace plinth::inline framework {

WebRequestFormBody& WebRequestFormBody::AddField(std::string_view key, std::string_view value) {
    if (key.empty())
        throw std::invalid_argument("Form 'key' must have a value");
    if (value.empty())
        WebRequestLogger.WriteWarning("Form key:{} 'value' is empty", key);

    // `WebRequestParameter` escapes nothing, so an "&" or "=" inside a field must be encoded here.
    fields.Add(PercentEncode(key), PercentEncode(value));
    return *this;
}

}  // namespace plinth::inline framework
