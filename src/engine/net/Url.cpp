/*
 * Escapes text for use in addresses and reduces an address to its origin with libcurl's parser.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

namespace plinth::inline engine {
namespace {

std::string LowerCasePart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // The flag makes a default port count as missing, so https with and without ":443" gives the
    // same origin.
    if (curl_url_get(url, part, &text, CURLU_NO_DEFAULT_PORT) != CURLUE_OK)
        return {};
    std::string result = text;
    curl_free(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (Unreserved.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string OriginOf(std::string_view url) {
    // Browsers end the host at a backslash and libcurl does not; both must agree on whose page it is.
    const std::string address(url.substr(0, url.find('\\')));
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // An address without a scheme fails here, as libcurl isn't told to guess one.
    if (curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK)
        return {};

    const std::string scheme = LowerCasePart(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https")
        return {};
    const std::string port = LowerCasePart(parsed.get(), CURLUPART_PORT);
    // Only scheme, host and port are read, so a user name, path or query never shows up in the
    // origin.
    return scheme + "://" + LowerCasePart(parsed.get(), CURLUPART_HOST) + (port.empty() ? "" : ":" + port);
}

}  // namespace plinth::inline engine
