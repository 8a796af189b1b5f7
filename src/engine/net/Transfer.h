#pragma once

#include "engine/net/HttpMessage.h"

#include <curl/curl.h>

namespace plinth::inline engine {

/// One request as a libcurl handle, and the reply that it collects.
class Transfer {
public:
    /// Throws std::invalid_argument for a method or header that would break out of its line.
    explicit Transfer(HttpRequest request);
    Transfer(const Transfer&) = delete;

    CURL* Handle() const { return handle.get(); }
    HttpResponse Finish(CURLcode result);

private:
    template <class T>
    void Set(CURLoption option, T value);
    void SetMethodAndBody();
    void SetHeaders();
    void AddHeader(const std::string& name, const std::string& value);

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self);
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self);
    static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t);

    HttpRequest request;
    std::string statusLine;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace plinth::inline engine
