/*
 * Turns one request into a configured libcurl handle and collects the reply through callbacks. The
 * constructor sets all options and throws at the first one that libcurl refuses. While the handle
 * runs, `OnHeader`, `OnBody` and `OnProgress` fill in the status line, body and progress, and
 * `Finish` then builds the response from them. The handle holds pointers to this object and into
 * its members, so the object must stay in place until the handle is out of use.
 */
#include "engine/net/Transfer.h"

#include "engine/net/AwsSignature.h"

#include <algorithm>

namespace plinth::inline engine {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 10;
constexpr int FirstErrorStatus = 400;
// Far above any bundle; it keeps an endless or inflated reply from taking all memory.
constexpr std::size_t MaxBodyBytes = std::size_t{1} << 30;

bool BreaksLine(std::string_view text) {
    // The length of 3 keeps the NUL in the search set; without it the literal would end before
    // that character.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    // A colon or semicolon would end the name early in the line that `AddHeader` builds.
    return !text.empty() && !BreaksLine(text) && text.find_first_of(" \t:;") == std::string_view::npos;
}

HttpHeaders ReplyHeaders(CURL* handle) {
    // After redirects, this picks the headers of the last reply alone.
    constexpr int LastRequest = -1;
    HttpHeaders headers;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle, CURLH_HEADER, LastRequest, header));) {
        std::string& name = headers.emplace_back(header->name, header->value).first;
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    }
    return headers;
}

std::chrono::seconds ClockOffset(const HttpHeaders& headers) {
    const auto date = std::ranges::find(headers, "date", &HttpHeaders::value_type::first);
    // `curl_getdate` gives -1 for a date it can't read, so that counts as no date. A reply dated
    // 12:05:00 when the device says 12:00:00 gives 300 seconds.
    const std::time_t time = date == headers.end() ? -1 : curl_getdate(date->second.c_str(), nullptr);
    return std::chrono::seconds(time < 0 ? 0 : time - std::time(nullptr));
}

}  // namespace

template <class T>
void Transfer::Set(CURLoption option, T value) {
    if (const CURLcode result = curl_easy_setopt(handle.get(), option, value); result != CURLE_OK)
        throw std::invalid_argument(curl_easy_strerror(result));
}

Transfer::Transfer(HttpRequest given) : request(std::move(given)) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, Protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // An abort must not wait for a name look-up.

    Set(CURLOPT_TIMEOUT, long{request.timeoutSeconds});
    Set(CURLOPT_CONNECTTIMEOUT, long{request.stallSeconds});
    // Together with the limit below: under one byte a second for `stallSeconds` ends the transfer.
    Set(CURLOPT_LOW_SPEED_TIME, long{request.stallSeconds});
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);

    SetMethodAndBody();
    SetHeaders();

    Set(CURLOPT_ERRORBUFFER, errorText);
    Set(CURLOPT_HEADERFUNCTION, OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    // `OnProgress` dereferences `request.progress` unchecked, so it must stay off when there is
    // none.
    Set(CURLOPT_NOPROGRESS, request.progress ? 0L : 1L);
}

void Transfer::SetMethodAndBody() {
    if (!IsToken(request.method))
        throw std::invalid_argument("Malformed request method");

    // A POST with an empty body still states its size of 0. A PUT with a body is set up as a POST
    // and renamed below.
    const bool uploads = request.method == "POST" || !request.body.empty();
    if (uploads) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl keeps this pointer and doesn't copy the bytes, so `request.body` must not change
        // from here on. The size given above lets the body contain zero bytes.
        Set(CURLOPT_POSTFIELDS, request.body.data());
    }

    // A method that libcurl chose itself is one that it may change on a redirect, as browsers do.
    if (request.method == "HEAD")
        Set(CURLOPT_NOBODY, 1L);
    else if (request.method != (uploads ? "POST" : "GET"))
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

void Transfer::SetHeaders() {
    for (const auto& [name, value] : request.headers)
        AddHeader(name, value);
    if (request.signing)
        for (const auto& [name, value] : AwsSignatureHeaders(request, *request.signing, std::time(nullptr)))
            AddHeader(name, value);
    // The list's head is null until the first append, so this has to come after all of them.
    Set(CURLOPT_HTTPHEADER, headers.get());
}

void Transfer::AddHeader(const std::string& name, const std::string& value) {
    if (!IsToken(name) || BreaksLine(value))
        throw std::invalid_argument("Malformed request header");

    // libcurl drops "Name:" and sends "Name;" as an empty header.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    // An append returns the head of the list, so ownership is let go for the call and taken up
    // again from its result.
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
}

HttpResponse Transfer::Finish(CURLcode result) {
    // The buffer's text is more specific than the general one, but libcurl doesn't fill it for
    // every failure. The status stays 0 and a partial body is dropped.
    if (result != CURLE_OK)
        return {.error = *errorText ? errorText : curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // A reply of unknown length has reported nothing until now.
    if (request.progress)
        *request.progress = 1;

    // libcurl counts a 404 as a success, so its body is kept and the status line becomes the
    // error. The body is moved out, so this can be done once.
    HttpResponse response{static_cast<int>(status), std::move(body), status >= FirstErrorStatus ? statusLine : "",
                          ReplyHeaders(handle.get())};
    response.clockOffset = ClockOffset(response.headers);
    return response;
}

std::size_t Transfer::OnHeader(char* data, std::size_t, std::size_t size, void* self) {
    const std::string_view line(data, size);
    // Each reply in a chain of redirects overwrites the line, which leaves the last. "HTTP/1.1 404
    // Not Found\r\n" loses its line end here.
    if (line.starts_with("HTTP/"))
        static_cast<Transfer*>(self)->statusLine = line.substr(0, line.find_last_not_of(" \r\n") + 1);
    return size;
}

std::size_t Transfer::OnBody(char* data, std::size_t, std::size_t size, void* self) {
    std::string& body = static_cast<Transfer*>(self)->body;
    // The bytes arrive unpacked, so the limit holds for the inflated size. The error ends the
    // transfer, and `Finish` reports it.
    if (body.size() + size > MaxBodyBytes)
        return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
}

int Transfer::OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    // The total is 0 as long as the length is unknown.
    if (total > 0)
        *static_cast<Transfer*>(self)->request.progress = static_cast<float>(received) / static_cast<float>(total);
    return 0;
}

}  // namespace plinth::inline engine
