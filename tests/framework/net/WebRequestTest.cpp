/*
 * Checks requests, their retries and image downloads against a loopback server that gives planted
 * replies and records what arrives. Tests await the task of a request directly when it should
 * succeed, and pass it to FailureOf when it should not, to look at the status and text the
 * exception carries. Counting the recorded requests shows which failures were tried again.
 */
#include "engine/system/Time.h"
#include "framework/net/TextureDownload.h"
#include "framework/net/WebRequestOperation.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/LoopbackServer.h"

namespace plinth {

namespace {

using namespace testing;
using Reply = LoopbackServer::Reply;
using enum WebRequestMethod;

class WebRequestTest : public FrameworkTest {
protected:
    template <class T>
    WebRequestException FailureOf(Task<T> task) {
        // Only a WebRequestException is returned; others pass through, and a request that succeeds
        // unexpectedly becomes a logic_error, so the test fails either way.
        try {
            Await(std::move(task));
        } catch (const WebRequestException& failure) {
            return failure;
        }
        throw std::logic_error("The request succeeded");
    }

    LoopbackServer server;
};

}  // namespace

TEST_F(WebRequestTest, QueriesAreSentAsGiven) {
    // Only the first = of a pair divides it, and %20 is not encoded a second time. A name without
    // a value gains an =, and a bare ? is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"/p?x=1=2&y=a%20b", "/p?x=1=2&y=a%20b"},
        {"/p.jpg?sig=YWI=&w=2", "/p.jpg?sig=YWI=&w=2"},
        {"/p?flag", "/p?flag="},
        {"/p?", "/p?"},
        {"/p", "/p"},
    };
    for (auto [given, sent] : cases)
        EXPECT_EQ(WebRequestOperation(Get, given).BuildRequest().url, sent);
    // Between the two & lies an empty pair, which is refused.
    EXPECT_THROW(WebRequestOperation(Get, "/p?a=1&&b=2"), std::invalid_argument);
}

TEST_F(WebRequestTest, CarriesTokenAndBodyButNoSmuggledHeader) {
    server.On("/form", Reply{.body = "thanks"});
    WebRequestOperation post(Post, server.Url("/form"));
    // A line break in the token would end its header and start another one, so the token is
    // refused before anything is sent.
    EXPECT_THROW(post.SetBearerToken("t\r\nX-Admin: 1"), std::invalid_argument);
    post.SetBearerToken("t").SetBody(WebRequestFormBody().AddField("text", "a&b").AddField("n", "1"));

    EXPECT_EQ(Await(post.SendWebRequest()).Text, "thanks");
    const auto arrived = server.Requests().at(0);
    EXPECT_EQ(arrived.Header("Authorization"), "Bearer t");
    EXPECT_EQ(arrived.Header("Content-Type"), "application/x-www-form-urlencoded");
    // The & within a field becomes %26, or it would read as the start of the next field.
    EXPECT_EQ(arrived.body, "text=a%26b&n=1");
}

TEST_F(WebRequestTest, OnlyServerErrorsAreRetried) {
    server.OnInTurn("/flaky", {{.status = 503}, {.body = "at last"}});
    const double start = Time::Now();
    EXPECT_EQ(Await(WebRequestOperation(Get, server.Url("/flaky")).SendWithRetry()).Text, "at last");
    // The wait before the second attempt takes at least a tenth of a second.
    EXPECT_GE(Time::Now() - start, 0.1);

    server.On("/gone", Reply{.status = 404, .body = "no such"});
    const WebRequestException gone = FailureOf(WebRequestOperation(Get, server.Url("/gone")).SendWithRetry());
    EXPECT_EQ(gone.ResponseCode, 404);
    EXPECT_EQ(gone.Text, "no such");
    // Two requests for /flaky and one for /gone: the 404 was not tried again.
    EXPECT_THAT(server.Requests(), SizeIs(3));
    // No server answered, so there is no status and the code is 0.
    EXPECT_EQ(FailureOf(WebRequestOperation(Get, LoopbackServer::DeadUrl()).SendWithRetry()).ResponseCode, 0);
}

TEST_F(WebRequestTest, RetriesEndAfterAMinute) {
    server.On("/down", Reply{.status = 500});
    EXPECT_EQ(FailureOf(WebRequestOperation(Get, server.Url("/down")).SendWithRetry()).ResponseCode, 500);
    EXPECT_GT(Time::Real(), 60);
    // At most 14 requests in over 60 seconds means that they lie more than four seconds apart on
    // average.
    EXPECT_THAT(server.Requests().size(), AllOf(Ge(10), Le(14)));
}

TEST_F(WebRequestTest, ImagesAreDecodedOrFail) {
    const Image picture = Image::Filled(3, 2, colors::White);
    server.On("/good", Reply{.body = picture.EncodePng()});
    server.On("/bad", Reply{.body = "no picture"});

    EXPECT_EQ(Await(DownloadImage(server.Url("/good"))), picture);
    // The transfer itself succeeded, so the failure to decode carries the status 200.
    EXPECT_EQ(FailureOf(DownloadImage(server.Url("/bad"))).ResponseCode, 200);
    EXPECT_EQ(FailureOf(DownloadImage(server.Url("/gone"))).Text, std::nullopt);

    // A texture keeps the file, to decode again once its pixels have gone to the GPU.
    const TexturePtr texture = Await(DownloadTexture(server.Url("/good"), PixelFormat::RGBA8, Sampling::Flat()));
    EXPECT_EQ(texture->Pixels(), picture);
    EXPECT_FALSE(texture->GetSampling().mipmaps);
    EXPECT_EQ(FailureOf(DownloadTexture(server.Url("/bad"), PixelFormat::RGBA8, {})).ResponseCode, 200);

    // One kept as its file has no pixels till drawn, and a file cut short fails as if it were decoded.
    server.On("/cut", Reply{.body = picture.EncodePng().substr(0, 60)});
    // The 60 bytes kept of the cut file still hold the PNG signature and header, 8 + 25 = 33
    // bytes, so its size could be read. Checking the header alone would let that file pass.
    const TexturePtr file = Await(DownloadTextureFile(server.Url("/good"), PixelFormat::RGBA8, {}));
    // The size is known although nothing has been decoded yet.
    EXPECT_TRUE(file->Pixels().Empty());
    EXPECT_EQ(file->Size(), picture.Size());
    for (const char* path : {"/bad", "/cut"})
        EXPECT_EQ(FailureOf(DownloadTextureFile(server.Url(path), PixelFormat::RGBA8, {})).ResponseCode, 200);
}

}  // namespace plinth
