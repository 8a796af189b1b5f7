/*
 * Signs an HTTP request with AWS Signature Version 4 and returns the headers to add to it. The
 * request is put into a canonical text, whose hash is joined with the time and scope and signed
 * with a key derived from the secret. The service repeats this on what it receives, so the method,
 * address, body and signed headers must not change afterwards.
 */
#include "engine/net/AwsSignature.h"

#include <algorithm>
#include <array>
#include <curl/curl.h>
#include <fmt/chrono.h>
#include <fmt/ranges.h>
#include <map>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace plinth::inline engine {
namespace {

constexpr const char* Algorithm = "AWS4-HMAC-SHA256";

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(const Digest& digest) {
    // Two digits for each byte, so 5 becomes "05" and a digest has 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Hash(std::string_view text) {
    Digest digest;
    SHA256(Bytes(text), text.size(), digest.data());
    return Hex(digest);
}

// `key` is a string for the first link of the key chain and a `Digest` for the later ones.
Digest Hmac(const auto& key, std::string_view text) {
    Digest digest;
    HMAC(EVP_sha256(), key.data(), int(key.size()), Bytes(text), text.size(), digest.data(), nullptr);
    return digest;
}

/// Empty when the address has no such part.
std::string UrlPart(const std::string& address, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        throw std::invalid_argument("Malformed address");

    char* text = nullptr;
    // `text` stays null when the part is missing. The flag makes a scheme's default port count as
    // missing too, so 443 on https does not end up in the host header.
    curl_url_get(url.get(), part, &text, CURLU_NO_DEFAULT_PORT);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

/// By lower-case name, in the order that is signed.
std::map<std::string, std::string> CanonicalHeaders(const HttpRequest& request, const HttpHeaders& added) {
    const std::string port = UrlPart(request.url, CURLUPART_PORT);
    std::map<std::string, std::string> headers{
        {"host", UrlPart(request.url, CURLUPART_HOST) + (port.empty() ? "" : ":" + port)}};
    // A later value replaces an earlier one of the same name: the request's headers override the
    // host taken from the address, and `added` overrides both.
    for (const HttpHeaders* list : {&request.headers, &added}) {
        // Each pair is copied, so lowering the name leaves the request's own headers alone.
        for (auto [name, value] : *list) {
            std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
            headers[name] = value;
        }
    }
    return headers;
}

}  // namespace

HttpHeaders AwsSignatureHeaders(const HttpRequest& request, const AwsSigning& signing, std::time_t now) {
    const std::string time = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(now + signing.clockOffset.count()));
    HttpHeaders added{{"X-Amz-Date", time}};
    // Added before the canonical headers are built, so that the token is signed as well.
    // "Authorization" carries the signature and can only follow at the end.
    if (!signing.sessionToken.empty())
        added.emplace_back("X-Amz-Security-Token", signing.sessionToken);

    std::string lines, names;
    for (const auto& [name, value] : CanonicalHeaders(request, added)) {
        lines += fmt::format("{}:{}\n", name, value);
        names += (names.empty() ? "" : ";") + name;
    }
    // `lines` ends in a newline of its own, so the one after it makes the empty line that has to
    // separate the headers from their names.
    const std::string canonical =
        fmt::format("{}\n{}\n{}\n{}\n{}\n{}", request.method, UrlPart(request.url, CURLUPART_PATH),
                    UrlPart(request.url, CURLUPART_QUERY), lines, names, Hash(request.body));

    // Cut from the same `time` that is sent, so the day in the scope cannot differ from the date
    // header, even around midnight.
    const std::string day = time.substr(0, time.find('T'));
    const std::string scope = fmt::format("{}/{}/{}/aws4_request", day, signing.region, signing.service);
    // Each result is the key for the next step, which ties the final key to one day, region and
    // service.
    const Digest key =
        Hmac(Hmac(Hmac(Hmac("AWS4" + signing.secretKey, day), signing.region), signing.service), "aws4_request");
    const Digest signature = Hmac(key, fmt::format("{}\n{}\n{}\n{}", Algorithm, time, scope, Hash(canonical)));

    added.emplace_back("Authorization", fmt::format("{} Credential={}/{}, SignedHeaders={}, Signature={}", Algorithm,
                                                    signing.accessKeyId, scope, names, Hex(signature)));
    return added;
}

}  // namespace plinth::inline engine
