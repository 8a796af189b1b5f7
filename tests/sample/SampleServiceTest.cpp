/*
 * Runs the sample service and talks to it over HTTP as a client would, checking status codes,
 * bodies, headers and links. Several tests follow one reply to the next, from a listing to its
 * unit or from a video to its file, so ids and addresses in the replies have to fit together. The
 * later tests inject faults by path, heal them again and read back the requests that the service
 * recorded.
 */
#include "sample/service/SampleService.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Image.h"
#include "engine/assets/Json.h"

#include <future>
#include <gmock/gmock.h>
#include <httplib.h>

namespace plinth::sample {
namespace {

using namespace std::chrono_literals;

// The test framework builds a new fixture for each test, so a fault injected or a request recorded
// in one test cannot reach the next.
struct SampleServiceTest : testing::Test {
    /// 0 when no whole reply arrives.
    int Status(const std::string& path) {
        const httplib::Result result = httplib::Client(service.Address()).Get(path);
        return result ? result->status : 0;
    }

    // Needs a reply to arrive, since the result is dereferenced directly; use Status where the
    // connection may break off.
    std::string Body(const std::string& path) { return httplib::Client(service.Address()).Get(path)->body; }
    // Throws, and so fails the test, when the body is not JSON or has no "data".
    Json Data(const std::string& path) { return Json::parse(Body(path)).at("data"); }

    SampleService service;
};

TEST_F(SampleServiceTest, AnswersEachRouteOrSaysWhyNot) {
    // Unknown ids under a known route give 404, a distance out of range 400, and asset paths that
    // are not served 403. The id 99999999999 does not fit into 32 bits and must still end in a
    // plain 404. In the path with %2e%2e the dots are percent-encoded, so it is tried as well as
    // the literal form.
    const std::pair<std::string, int> cases[] = {
        {"/apt/plinth/danji/1002/dong/1002101/ho", 200},
        {"/apt/plinth/danji/1002/dong/1001101/ho", 404},
        {"/apt/plinth/danji/1002/around?distance=3&domain=hestara", 200},
        {"/apt/plinth/danji/1002/around?distance=4", 400},
        {"/apt/plinth/danji/100201/decal_json", 200},
        {"/apt/plinth/danji/100202/decal_json", 404},
        {"/apt/plinth/danji/1003/2dfeature_json", 404},
        {"/apt/plinth/danji/1003/3dfeature_json", 404},
        {"/apt/plinth/danji/1003/decal/all", 404},
        {"/apt/danji/77", 404},
        {"/apt/danji/99999999999", 404},
        {"/apt/ho/21010301/roomtype", 200},
        {"/apt/ho/0", 404},
        {"/apt/building/1002101/hestaraprice", 200},
        {"/apt/building/1002101/publicprice", 200},
        {"/apt/building/1002101/presaleprice", 200},
        {"/apt/partner-agents/501", 200},
        {"/apt/danjis/1002/partners-info?seedMaker=1", 200},
        {"/custom/loadingCloud.mp4", 200},
        {"/custom/showcase.mp4", 200},
        {"/assetbundle/android/danji/gis/1002.hash", 200},
        {"/assetbundle/android/danji/gis/1003.hash", 403},
        {"/assetbundle/../../../CMakeCache.txt", 403},
        {"/%2e%2e/CMakeLists.txt", 404},
        {"/offer/chat-bot?mkt_source=a%26b", 200},
        {"/offer/chat-bot/page.js", 200},
        {"/offer/around", 200},
        {"/terms/single/user-privacy-sales/", 200},
        {"/terms/single/user-thirdparty-consent/", 200},
        {"/terms/single/user-marketing-receive/", 200},
        {"/terms/single/user-event-precautions", 200},
    };
    for (const auto& [path, status] : cases)
        EXPECT_EQ(Status(path), status) << path;

    // The version is part of the bundle's path, so it is taken from the settings that the service
    // itself hands out.
    const std::string version = service.Settings()["project"]["version"];
    EXPECT_TRUE(ReadArchive(Body("/assetbundle/android/" + version + "/danji/danji")).contains("manifest.json"));
    // Asking whether a complex exists is answered even for an unknown id, whereas fetching that
    // same id above gives 404.
    EXPECT_EQ(Data("/apt/plinth/danji/77/exist")["exist"], false);
}

TEST_F(SampleServiceTest, ServesTheModelHouseAndItsVersion) {
    const std::string bundle =
        "/assetbundle/android/" + service.Settings()["project"]["version"].get<std::string>() + "/modelhouse/101";
    // MatchesRegex compares the whole body, so even a trailing line break after the 32 hex digits
    // would fail.
    EXPECT_THAT(Body(bundle + ".hash"), testing::MatchesRegex("[0-9a-f]{32}"));
    const ArchiveFiles files = ReadArchive(Body(bundle));
    EXPECT_EQ(Json::parse(files.at("manifest.json"))["scenes"], Json::array({"scenes/101.json"}));

    for (const char* name : {"event_exit.png", "event_inquire.png"}) {
        const httplib::Result image =
            httplib::Client(service.Address()).Get(fmt::format("/modelhouse/event_images/{}", name));
        EXPECT_EQ(image->get_header_value("Content-Type"), "image/png");
        // Decoding the body proves that it is a real picture and not just labelled as one.
        EXPECT_GE(Image::Decode(image->body).Size().x, 512) << name;
    }
    EXPECT_EQ(Status("/modelhouse/event_images/event_missing.png"), 403);
}

TEST_F(SampleServiceTest, TakesRequestsForTheModelHousesSaleOnly) {
    httplib::Client client(service.Address());
    // Sends the same request with only the campaign changed, so the differing answers can come
    // from nothing else.
    const auto post = [&](int campaign) {
        const Json request{{"campaign_id", campaign}, {"area_danji_id", 0}, {"user_phone", "01012345678"}};
        return client.Post("/v2/campaign/pre_consulting", request.dump(), "application/json");
    };
    const httplib::Result accepted = post(5001);
    EXPECT_EQ(accepted->status, 200);
    EXPECT_GT(Json::parse(accepted->body)["campaignOfferId"], 0);

    const httplib::Result refused = post(0);
    EXPECT_EQ(refused->status, 400);
    EXPECT_EQ(Json::parse(refused->body)["code"], 400);
}

TEST_F(SampleServiceTest, DescribesEachVideoWithLinksThatPlay) {
    httplib::Client client(service.Address());
    const httplib::Headers authorised{
        {"Authorization", "Bearer " + service.Settings()["video"]["accessToken"].get<std::string>()}};
    const std::pair<int, std::string> videos[] = {
        {1, "loadingCloud.mp4"}, {3, "modelhouseIntro.mp4"}, {4, "lounge1.mp4"}, {6, "lounge3.mp4"}};
    for (const auto& [id, file] : videos) {
        const Json video = Json::parse(client.Get(fmt::format("/videos/{}", id), authorised)->body);
        const std::string link = video["play"]["progressive"][0]["link"];
        EXPECT_THAT(link, testing::HasSubstr("/custom/" + file)) << id;
        // The link is absolute while the client is already bound to the address, so the address is
        // cut off, leaving for example /custom/lounge1.mp4.
        const httplib::Result played = client.Get(link.substr(service.Address().size()));
        EXPECT_EQ(played->get_header_value("Content-Type"), "video/mp4") << id;
        EXPECT_GT(played->body.size(), 10'000) << id;
    }
    // An unknown video asked for with the token gives 404; a known one asked for without it gives
    // 401.
    EXPECT_EQ(client.Get("/videos/7", authorised)->status, 404);
    EXPECT_EQ(client.Get("/videos/3")->status, 401);
}

TEST_F(SampleServiceTest, AListingLeadsToItsUnitAgentAndPictures) {
    // Listings are fetched in two steps: first the ids of the complex, then a post with those ids,
    // which must return one listing for each.
    const Json request{{"itemIds", Data("/apt/items/ids?areaDanjiId=1002")}};
    const auto reply = httplib::Client(service.Address()).Post("/apt/items", request.dump(), "application/json");
    const Json listings = Json::parse(reply->body)["data"];
    ASSERT_EQ(listings.size(), request["itemIds"].size());

    // The id is a JSON number, and dump writes its bare digits into the path.
    const Json unit = Data("/apt/ho/" + listings[0]["areaHoId"].dump() + "?tranType=trade");
    EXPECT_EQ(unit["ho"], "401호");
    EXPECT_EQ(unit["itemHistory"]["item"]["itemId"], listings[0]["id"]);

    const Json agent = Data("/apt/items/" + listings[0]["id"].dump())["consultingAgents"][0];
    // Both pictures must also decode when a size is asked for in the query.
    for (std::string address : {listings[0]["thumbnail"], agent["agentHoImageUrl"]})
        EXPECT_FALSE(Image::Decode(Body(address.substr(service.Address().size()) + "?w=90&h=90")).Empty());
}

TEST_F(SampleServiceTest, FaultsSelectByPathAndRunOut) {
    // A fault hits requests whose path and query contain its text. This one would also catch the
    // longer /danji/1002 paths below, so it is limited to one use and the next request spends it.
    service.Inject("/danji/1002", Fault::Status(503).Times(1));
    service.Inject("/around?distance=2", Fault::Status(500));
    service.Inject("/dong", Fault::Truncate());
    service.Inject("/exist", Fault::Edit([](Json& reply) { reply["data"]["exist"] = false; }));

    EXPECT_EQ(Status("/apt/danji/1002"), 503);
    EXPECT_EQ(Status("/apt/danji/1002"), 200);
    EXPECT_EQ(Status("/apt/plinth/danji/1002/around?distance=1"), 200);
    // The text ends at distance=2, yet further parameters may follow it; distance=1 above goes
    // through untouched.
    EXPECT_EQ(Status("/apt/plinth/danji/1002/around?distance=2&domain=hestara"), 500);
    // A truncated reply is not a whole one, so Status reports 0.
    EXPECT_EQ(Status("/apt/plinth/danji/1002/dong"), 0);
    EXPECT_EQ(Data("/apt/plinth/danji/1002/exist")["exist"], false);

    service.Heal();
    EXPECT_EQ(Status("/apt/plinth/danji/1002/dong"), 200);
}

TEST_F(SampleServiceTest, AReplyMadeOnceKeepsToItsOwnRequestAndOutlivesAFault) {
    const std::string plans = "/apt/plinth/danji/1001/room_type/", town = "/apt/plinth/danji/1001/around?distance=";
    const auto emptied = [](Json& reply) { reply["data"] = Json::array(); };
    // The fault empties one reply only. Were the edit to change a reply that is kept for reuse,
    // the next request would still get the empty list.
    service.Inject("/room_type/1/ground_plan", Fault::Edit(emptied).Times(1));
    EXPECT_TRUE(Data(plans + "1/ground_plan").empty());

    const Json plan = Data(plans + "1/ground_plan");
    EXPECT_FALSE(plan.empty());
    EXPECT_TRUE(Data(plans + "1/ground_plan") == plan);
    // Another room type, and below another distance, must get a reply of its own, so both the path
    // and the query have to tell requests apart.
    EXPECT_FALSE(Data(plans + "2/ground_plan") == plan);
    EXPECT_FALSE(Data(town + "0") == Data(town + "1"));
}

TEST_F(SampleServiceTest, AStallHoldsOnlyItsOwnRequestUntilHealed) {
    service.Inject("/danji/1002", Fault::Stall());
    auto stalled = std::async([&] { return Status("/apt/danji/1002"); });
    // Waits until the stalled request has reached the service; otherwise the next reply could come
    // before there was a stall to get past.
    ASSERT_TRUE(service.WaitForRequests("/danji/1002"));

    EXPECT_EQ(Status("/apt/partner-agents/501"), 200);
    EXPECT_EQ(stalled.wait_for(0s), std::future_status::timeout);
    // Must come before get(), which waits for the held request. Once healed, that request receives
    // its ordinary reply.
    service.Heal();
    EXPECT_EQ(stalled.get(), 200);
}

TEST_F(SampleServiceTest, RecordsWhatWasPosted) {
    httplib::Client(service.Address())
        .Post("/apt/plinth/danji_error", {{"Authorization", "Bearer x"}}, httplib::Params{{"message", "중복 키"}});

    const std::vector<Request> reports = service.Requests("/danji_error");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Field("message"), "중복 키");
    // Sent as "Authorization" but looked up in lower case, so the record must not depend on the
    // sender's spelling.
    EXPECT_EQ(reports[0].headers.at("authorization"), "Bearer x");
}

TEST_F(SampleServiceTest, RefusesAPortThatIsTaken) {
    // Searches from the end because the scheme has a colon too; an address ending in :8080 yields
    // 8080.
    const int port = std::stoi(service.Address().substr(service.Address().rfind(':') + 1));
    EXPECT_THROW(SampleService{port}, std::runtime_error);
}

}  // namespace
}  // namespace plinth::sample
