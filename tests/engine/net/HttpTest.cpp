/*
 * Sends requests through SendHttp to a loopback server and checks both the response that comes
 * back and the request the server saw. Await runs a transfer to its end, while the last Http test
 * keeps the Task itself to see what happens when it or the engine goes first. The hash helpers use
 * OpenSSL to work out an AWS signature apart from the engine's own code. The URL functions are
 * tested alone, with no server.
 */
#include "engine/net/Http.h"

#include "engine/async/Mailbox.h"
#include "engine/net/Url.h"
#include "engine/system/Base64.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace plinth {
namespace {

using namespace std::literals;
using testing::HasSubstr;
using Reply = LoopbackServer::Reply;

const unsigned char* BytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Returns the 32 raw bytes, not hex digits. Hmac does the same, so that its result can serve as
// the key of the next call.
std::string Sha256(const std::string& text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(BytesOf(text), text.size(), digest);
    return {std::begin(digest), std::end(digest)};
}

std::string Hmac(const std::string& key, const std::string& text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    HMAC(EVP_sha256(), key.data(), int(key.size()), BytesOf(text), text.size(), digest, nullptr);
    return {std::begin(digest), std::end(digest)};
}

// Goes through unsigned bytes, since a negative char would be printed with a minus sign. The
// padding keeps two digits for each byte: 0x0A becomes 0a.
std::string Hex(const std::string& bytes) {
    return fmt::format("{:02x}", fmt::join(std::span(BytesOf(bytes), bytes.size()), ""));
}

struct Http : EngineTest {
    LoopbackServer server;
};

TEST_F(Http, CarriesMethodHeadersAndBinaryBodies) {
    // The explicit length of 3 keeps the zero byte and what follows it; without it the string
    // would end after the a.
    const std::string bytes("a\0b", 3), large(100'000, 'x');
    server.On("/put", Reply{.body = large});
    const auto progress = std::make_shared<HttpProgress>();

    const HttpResponse response = Await(SendHttp({.method = "PUT",
                                                  .url = server.Url("/put?x=1"),
                                                  .headers = {{"X-One", "1"}},
                                                  .body = bytes,
                                                  .progress = progress}));

    EXPECT_TRUE(response.Ok());
    // Compared as a bool, so that a mismatch does not print 100,000 characters twice.
    EXPECT_TRUE(response.body == large);
    EXPECT_EQ(*progress, 1);
    const LoopbackServer::Request seen = server.Requests().at(0);
    EXPECT_EQ(seen.method + " " + seen.target, "PUT /put?x=1");
    // Sent as X-One and looked up in lower case, as header names do not depend on case.
    EXPECT_EQ(seen.Header("x-one"), "1");
    // The request did not ask for this; SendHttp offers compression by itself.
    EXPECT_THAT(seen.Header("Accept-Encoding"), HasSubstr("gzip"));
    EXPECT_EQ(seen.body, bytes);
}

TEST_F(Http, FollowsARedirectAndFailsWithTheBodyOfAnError) {
    server.On("/old", Reply{.status = 302, .headers = {{"Location", "/new"}}});
    server.On("/new", Reply{.status = 404, .body = "nothing here"});

    const HttpResponse response = Await(SendHttp({.url = server.Url("/old")}));
    // The redirect is followed, so the status, error and body are those of the second reply. An
    // HTTP error still keeps its body.
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(response.body, "nothing here");
}

TEST_F(Http, WhatCannotOrMustNotBeFetchedFailsWithoutAStatus) {
    // Answers at once, so the two requests aimed at it can fail only because their line breaks are
    // refused. The last check makes sure that neither was sent.
    server.On("/ok", Reply{});
    server.On("/slow", Reply{.delay = 1h});
    server.On("/local", Reply{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    // Covers a dead server, a file url given directly or reached by a redirect, line breaks in a
    // header or method, and the two time limits, which are set to one second against a reply that
    // takes an hour.
    const HttpRequest requests[] = {
        {.url = LoopbackServer::DeadUrl()},
        {.url = "file:///etc/passwd"},
        {.url = server.Url("/local")},
        {.url = server.Url("/ok"), .headers = {{"X-Token", "a\r\nX-Added: b"}}},
        {.method = "GET / HTTP/1.1\r\n", .url = server.Url("/ok")},
        {.url = server.Url("/slow"), .timeoutSeconds = 1},
        {.url = server.Url("/slow"), .stallSeconds = 1},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Await(SendHttp(request));
        EXPECT_FALSE(response.Ok()) << request.url;
        // This holds for the redirect too: the 302 that was received is not reported.
        EXPECT_EQ(response.status, 0) << request.url;
    }
    EXPECT_TRUE(server.Requests("/ok").empty());
}

TEST_F(Http, UnpacksGzipAndRefusesABrokenStream) {
    const std::string packed = DecodeBase64("H4sIAAAAAAACA6uoGAWjYBQMdwAA5slBO+gDAAA=").value();
    server.On("/sound", Reply{.body = packed, .headers = {{"Content-Encoding", "gzip"}}});
    // Ten bytes are a whole gzip header without options. The 0xFF after it announces block type 3,
    // which deflate reserves, so unpacking must fail there and not just run out of input.
    server.On("/broken",
              Reply{.body = packed.substr(0, 10) + "\xff\xff\xff\xff", .headers = {{"Content-Encoding", "gzip"}}});

    EXPECT_EQ(Await(SendHttp({.url = server.Url("/sound")})).body, std::string(1000, 'x'));
    EXPECT_FALSE(Await(SendHttp({.url = server.Url("/broken")})).Ok());
}

TEST_F(Http, SignsForAwsAsTheServiceWouldCheckIt) {
    // The body holds a character beyond ASCII, so the hash must be over its UTF-8 bytes. The
    // secret and the token contain / + and =, which must be used unescaped.
    Await(SendHttp({.method = "POST",
                    .url = server.Url("/v1/apps/1/events"),
                    .headers = {{"Content-Type", "application/json"}},
                    .body = R"({"name":"동"})",
                    .signing = AwsSigning{"ap-northeast-2", "mobiletargeting", "KEY", "SE/CR+ET", "TO/KEN=="}}));

    const LoopbackServer::Request seen = server.Requests().at(0);
    // The date header starts with the day: 20010203T040506Z gives 20010203.
    const std::string time = seen.Header("X-Amz-Date"), day = time.substr(0, 8);
    const std::string scope = day + "/ap-northeast-2/mobiletargeting/aws4_request";
    const std::string names = "content-type;host;x-amz-date;x-amz-security-token";
    // Rebuilt from what arrived, as a service would do it, so the host and time are those really
    // sent. The empty line after the target stands for the missing query, and the headers are in
    // the order of `names`.
    const std::string canonical = fmt::format(
        "POST\n{}\n\ncontent-type:application/json\nhost:{}\nx-amz-date:{}\nx-amz-security-token:TO/KEN==\n\n{}\n{}",
        seen.target, seen.Header("Host"), time, names, Hex(Sha256(seen.body)));

    std::string key = "AWS4SE/CR+ET";
    // Each result is the key for the next part, so the order matters: day, region, service, then
    // the fixed ending.
    for (const std::string& part : {day, "ap-northeast-2"s, "mobiletargeting"s, "aws4_request"s})
        key = Hmac(key, part);
    const std::string signature =
        Hmac(key, fmt::format("AWS4-HMAC-SHA256\n{}\n{}\n{}", time, scope, Hex(Sha256(canonical))));

    EXPECT_EQ(seen.Header("Authorization"),
              fmt::format("AWS4-HMAC-SHA256 Credential=KEY/{}, SignedHeaders={}, Signature={}", scope, names,
                          Hex(signature)));
    EXPECT_EQ(seen.Header("X-Amz-Security-Token"), "TO/KEN==");
}

TEST_F(Http, ATransferMayOutliveItsOwnerAndTheEngine) {
    server.On("/slow", Reply{.delay = 1h});
    server.On("/ok", Reply{});

    Task<HttpResponse> answered = SendHttp({.url = server.Url("/ok")});
    // Waits for the reply to reach the mailbox but runs no frame, so it is still undelivered when
    // the next line drops its task.
    ASSERT_TRUE(engine->Mail().Wait(60s));
    answered = SendHttp({.url = server.Url("/slow")});
    // Delivers the reply of the task that is gone: the server may see the next request before a frame has run.
    RunFrames();
    RunUntil([&] { return !server.Requests("/slow").empty(); });
    // Dropping the task gives up the transfer, and the mailbox must no longer count it as work to
    // wait for.
    answered = {};
    EXPECT_FALSE(engine->Mail().IsBusy());

    const Task<HttpResponse> running = SendHttp({.url = server.Url("/slow")});
    // The engine goes while the transfer runs. `running` is destroyed after it, at the end of the
    // scope, and must cope with that.
    engine.reset();
}

TEST(Url, OriginIsThatOfABrowser) {
    // The scheme and host are put in lower case, and a default port and a user name are dropped. A
    // backslash ends the host as a slash does, so the name after the @ is not taken for it.
    // Anything without an http or https origin gives an empty string.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"HTTPS://Example.com:443/a b?c", "https://example.com"},
        {"http://user@127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://evil.test\\@example.com/", "http://evil.test"},
        {"example.com/page", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
    };
    for (const auto& [url, origin] : cases)
        EXPECT_EQ(OriginOf(url), origin) << url;
    // The Korean letter is three bytes in UTF-8, each escaped on its own. A space becomes %20, not
    // a plus sign.
    EXPECT_EQ(PercentEncode("a-b/동 ?"), "a-b%2F%EB%8F%99%20%3F");
}

}  // namespace
}  // namespace plinth
