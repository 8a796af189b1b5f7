/*
 * Runs whole loads of a complex against the sample service, which answers with sample data unless
 * a fault is injected for a path. Start builds a fresh session and empties the request log, and
 * Launch also runs the load to its end. A test then looks at the fetcher's result, the notices or
 * the requests made. Failures fall into kinds: a defect in the data stops the load with a notice,
 * a bad reply fails the fetch so that it can be tried again, and a dispensable part is simply left
 * out.
 */
#include "data/loading/IDanjiStaticAssets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Base64.h"
#include "framework/net/WebRequestException.h"
#include "sample/service/SampleService.h"
#include "tests/data/ComplexSession.h"
#include "tests/support/EngineTest.h"
#include "tools/packer/Packer.h"

namespace plinth {
namespace {

using namespace testing;
using sample::Fault;

// A minimal catalogue component that offers nothing but a default terrain.
class BareCatalogue : public Component, public IDanjiStaticAssets {
public:
    // Ties the JSON key to the member, so "Flat.json" in the packed catalogue becomes a reference
    // to that object of the same bundle.
    void Describe(Fields& fields) override { fields("terrain", terrain); }
    Ref<SceneObject> DefaultTerrain() const override { return terrain; }

private:
    Ref<SceneObject> terrain;
};

class ComplexLoading : public EngineTest {
protected:
    ComplexLoading() {
        // The settings come from the running service, so the session's requests go to it.
        options.settings = Settings::Parse(service.Settings().dump());
        ServeCatalogue();
    }

    // Bundle and hash are injected as a pair. Heal removes them along with the other faults, so a
    // test that heals has to call this again before the load goes on.
    void ServeCatalogue() {
        const auto catalogue = tools::Pack(
            {{"a.json", R"({"BareCatalogue":{"terrain":"Flat.json"}})"}, {"Flat.json", "{}"}}, {.objects = {"a.json"}});
        service.Inject("/danji/danji", Fault::Body(catalogue.bytes));
        service.Inject("/danji/danji.hash", Fault::Body(catalogue.hash));
    }

    // The old session has to go before the engine under it restarts. The component is registered
    // again after each restart, and the log is emptied before the new session, so Targets shows
    // this launch alone. Bundles cached on disk outlast all this.
    void Start(std::string danjiId, const char* stage = "dev") {
        session.reset();
        Restart();
        RegisterContentComponents<BareCatalogue>();
        service.ForgetRequests();
        session.emplace(std::move(danjiId), PlinthStage::From(stage));
    }

    bool Launch(std::string danjiId, const char* stage = "dev") {
        Start(std::move(danjiId), stage);
        return Await(session->Load());
    }

    // Keeps the order in which the service logged the requests and cuts the prefix off.
    std::vector<std::string> Targets(std::string_view prefix) const {
        std::vector<std::string> targets;
        for (const sample::Request& request : service.Requests())
            if (request.target.starts_with(prefix))
                targets.push_back(request.target.substr(prefix.size()));
        return targets;
    }

    std::vector<std::string> TerrainNames() const {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& tile : session->fetcher.Result()->GISInstances)
            names.push_back(tile->Name());
        return names;
    }

    // Declared before the session, so it is destroyed after it and outlives the session's
    // requests.
    sample::SampleService service;
    std::optional<ComplexSession> session;
};

TEST_F(ComplexLoading, EverySampleComplexLoadsOnItsTerrain) {
    for (const std::string id : {"1001", "1002", "1009"}) {
        ASSERT_TRUE(Launch(id)) << id;
        const Danji& danji = session->Complex();

        EXPECT_THAT(TerrainNames(), ElementsAre(id, id + "_Near", id + "_Far"));
        // Each building must have its own unit data and its own set of transforms. The at(0) calls
        // below throw on an empty list, so they also check that there is something in it.
        EXPECT_EQ(danji.DongHoDataSet.size(), danji.Dongs.size());
        EXPECT_EQ(session->fetcher.Result()->HoTransformByDong.size(), danji.Dongs.size());
        EXPECT_FALSE(danji.Dongs.at(0).roomTypes.at(0).Coordinates.at(0).empty());
        EXPECT_FALSE(danji.Items.at(0).Coordinates.empty());
        EXPECT_FALSE(danji.FacilityDataSet.at(0).Coordinates.empty());
        EXPECT_FALSE(danji.Arounds.value().buildings.at(0).Coordinates.empty());
        EXPECT_TRUE(danji.Decal.value().isExtendedDecal);
        EXPECT_THAT(danji.DongHoDataSet.begin()->second.building.hos,
                    Contains(Field(&DanjiHoData::extraData, Ne(std::nullopt))));
    }
}

TEST_F(ComplexLoading, ASparseComplexOpensOnTheDefaultTerrain) {
    // The surroundings are dispensable: this error leaves Arounds empty and the load still
    // succeeds.
    service.Inject("/around", Fault::Status(500));
    ASSERT_TRUE(Launch("1003"));

    const Danji& danji = session->Complex();
    // With no terrain of its own, the complex gets the one tile the catalogue offers as default.
    EXPECT_THAT(TerrainNames(), ElementsAre("Flat"));
    EXPECT_TRUE(danji.Items.empty() && danji.FacilityDataSet.empty() && !danji.Arounds);
    EXPECT_FALSE(danji.Decal.value().isExtendedDecal);
    ASSERT_TRUE(danji.DecalMask);
    EXPECT_FALSE(danji.DecalMask->GetSampling().mipmaps);
}

TEST_F(ComplexLoading, AsksInOrderWithTheUnitRequestsOverlapping) {
    // Set before Start, so that the restart and the new session see it. The mask is then asked
    // for, and arrives, 1024 wide.
    options.device.memoryMB = 2999;
    service.Inject("/ho", Fault::Stall());
    Start("1002");
    Task<bool> loading = session->Load();
    // While the replies stall, three requests can only pile up if they are sent without waiting
    // for one another. Sent in turn, they would stop at one and this wait would not end.
    RunUntil([&] { return service.Requests("/ho").size() == 3; });
    service.Heal();
    ServeCatalogue();
    ASSERT_TRUE(Await(std::move(loading)));

    const std::string complex = "plinth/danji/1002/";
    // The three unit requests are matched by their ending only, since their order among themselves
    // is not fixed. The steps around them are.
    EXPECT_THAT(Targets("/apt/"),
                ElementsAre("danji/1002", complex + "dong", "items/ids?areaDanjiId=1002&isIncludeNoVRItems=true",
                            complex + "2dfeature_json", complex + "3dfeature_json", EndsWith("/ho"), EndsWith("/ho"),
                            EndsWith("/ho"), "items", complex + "around?distance=0&domain=hestara",
                            complex + "decal_json", complex + "decal/all?width=1024"));
    EXPECT_EQ(session->Complex().DecalMask->Width(), 1024);
}

TEST_F(ComplexLoading, ALaterLaunchDownloadsOnlyTheBundlesThatChanged) {
    ASSERT_TRUE(Launch("1002"));
    ASSERT_TRUE(Launch("1002"));
    // The second launch has a new session but finds its bundles on disk, so it asks for hashes
    // alone. The check for emptiness is needed because Each also holds for an empty list.
    EXPECT_THAT(Targets("/assetbundle/"), AllOf(Not(IsEmpty()), Each(EndsWith(".hash"))));

    // A new hash makes the cached terrain outdated, so exactly one request lacks the .hash ending.
    service.Inject("/gis/1002.hash", Fault::Body(std::string(32, 'a')));
    ASSERT_TRUE(Launch("1002"));
    EXPECT_THAT(Targets("/assetbundle/"),
                AllOf(Contains(Not(EndsWith(".hash"))).Times(1), Contains("android/danji/gis/1002")));
}

TEST_F(ComplexLoading, ADefectIsReportedAndOnlyLeavingIsOffered) {
    service.Inject("/dong/1002101/ho", Fault::Break(sample::Defect::DuplicateKey));
    // Both stages report the same full message to the service. The user sees it in "dev" only,
    // while "prod" shows a general text.
    const std::array<const char*, 3> cases[] = {{"dev", "동편집오류(transform)", "101동 중복키값 존재"},
                                                {"prod", "오류", "단지 데이터에 오류가 발생했습니다"}};
    for (const auto& [stage, title, text] : cases) {
        EXPECT_FALSE(Launch("1002", stage));
        // The report may still be on its way when the load has ended, so the loop runs until it
        // arrives.
        RunUntil([&] { return !service.Requests("/danji_error").empty(); });
        EXPECT_THAT(service.Requests("/danji_error")[0].fields,
                    UnorderedElementsAre(Pair("areaDanjiId", "1002"), Pair("areaBuildingId", "1002101"),
                                         Pair("message", "[동편집오류(transform)] 101동 중복키값 존재")));

        const auto& notice = session->notices.at(0);
        EXPECT_EQ(notice.title, title);
        EXPECT_EQ(notice.text, text);
        EXPECT_TRUE(notice.insistent);
        ASSERT_THAT(notice.choices, ElementsAre(Field(&IFrameworkUI::Choice::caption, "종료")));
        // The button's action leads back to the session's Quit, which sets the flag.
        notice.choices[0].action();
        EXPECT_TRUE(session->quit);
    }
}

TEST_F(ComplexLoading, NullRecordsReachValidation) {
    // A null unit is read as an absent record instead of failing the parse, so validation can name
    // the building it belongs to.
    service.Inject("/dong/1002101/ho", Fault::Break(sample::Defect::NullUnit));
    EXPECT_FALSE(Launch("1002"));
    EXPECT_EQ(session->notices.at(0).text, "101동 비어있는 호 존재");

    // The unit fault is still in place, yet the null building is what gets reported.
    service.Inject("/1002/dong", Fault::Edit([](Json& reply) { reply["data"][0] = nullptr; }));
    EXPECT_FALSE(Launch("1002"));
    EXPECT_EQ(session->notices.at(0).title, "데이터오류(dong.json)");
}

TEST_F(ComplexLoading, BadRepliesFailTheFetchSoThatItCanBeRetried) {
    // The number is the count of logged errors: a reply that says it was unsuccessful logs none,
    // one that cannot be decoded logs one.
    const std::tuple<const char*, Fault, int> cases[] = {
        {"/apt/danji/1002", Fault::Unsuccessful(), 0},
        {"/dong/1002102/ho", Fault::Unsuccessful(), 0},
        {"/apt/danji/1002", Fault::Body(R"({"success":true})"), 1},
        {"/1002/dong", Fault::Body("<html>"), 1},
        {"/apt/items", Fault::Edit([](Json& reply) { reply["data"][0]["hoPolygonBase64"] = "*"; }), 1},
    };
    Start("1002");
    for (const auto& [path, fault, errors] : cases) {
        // Each fault hits one request, so the same session can load again and meet only the next
        // fault. No result is kept from a failed fetch.
        service.Inject(path, fault.Times(1));
        EXPECT_FALSE(Await(session->Load())) << path;
        EXPECT_EQ(session->fetcher.Result(), nullptr);
        EXPECT_THAT(TakeErrors(), SizeIs(errors)) << path;
    }

    // A single 503 on the complex's own request is thrown out of Load. On the building list the
    // load gets over it and ends true.
    service.Inject("/apt/danji/1002", Fault::Status(503).Times(1));
    EXPECT_THROW(Await(session->Load()), WebRequestException);
    service.Inject("/1002/dong", Fault::Status(503).Times(1));
    EXPECT_TRUE(Await(session->Load()));
}

TEST_F(ComplexLoading, OddButDecodableValuesDoNotFailTheFetch) {
    service.Inject("/dong/1002101/ho",
                   Fault::Edit([](Json& reply) { reply["data"]["building"]["hos"][0]["meta"]["층갯수"] = 250; }));
    const auto withNaN = [](Json& reply) {
        // Twelve floats make 48 bytes, which decode without trouble; only the fourth value is not
        // a number.
        const float values[] = {1, 2, 3, NAN, 5, 6, 7, 8, 9, 10, 11, 12};
        for (Json& facility : reply["data"])
            for (const char* field : {"coordinatesBase64", "boundaryCoordinatesBase64"})
                if (facility.contains(field))
                    facility[field] = EncodeBase64({reinterpret_cast<const char*>(values), sizeof(values)});
    };
    service.Inject("2dfeature_json", Fault::Edit(withNaN));
    service.Inject("3dfeature_json", Fault::Edit(withNaN));

    ASSERT_TRUE(Launch("1002"));
    EXPECT_FALSE(session->Complex().FacilityBuildingDataSet.empty());
    // Clears whatever was logged, as the number of errors is not what is tested here.
    TakeErrors();
}

TEST_F(ComplexLoading, SurroundingsThatDoNotDecodeAreLeftOutWhole) {
    // Only the second building is damaged, but Arounds is dropped as a whole, so no partly filled
    // surroundings reach the scene.
    service.Inject("/around",
                   Fault::Edit([](Json& reply) { reply["data"]["buildings"][1]["coordinatesBase64"] = "*"; }));
    ASSERT_TRUE(Launch("1002"));
    EXPECT_FALSE(session->Complex().Arounds);
}

TEST_F(ComplexLoading, AFailedGroundPlanCostsOnlyItsRoomType) {
    // The general 404 covers the room types without a reply of their own below. Type 1 gets an
    // error and type 2 a proper plan. Type 3's reply holds a bare plan marked as type 2, which
    // neither adds a key 3 nor replaces the plan of type 2.
    service.Inject("/ground_plan", Fault::Status(404));
    service.Inject("/1/ground_plan", Fault::Status(500));
    service.Inject("/2/ground_plan", Fault::Body(R"({"data":[{"RoomTypeId":2,
        "WallAndFloors":[{"vertices":[{"x":1,"y":2,"z":3}],"uv":[{"x":4,"y":5}]}]}]})"));
    service.Inject("/3/ground_plan", Fault::Body(R"({"data":[{"RoomTypeId":2}]})"));
    ASSERT_TRUE(Launch("1001"));

    const auto& plans = session->fetcher.Result()->HoModelData;
    ASSERT_THAT(plans, ElementsAre(Key(2)));
    EXPECT_THAT(plans.at(2).at(0).WallAndFloors.at(0).vertices, ElementsAre(Vec3(1, 2, 3)));
    EXPECT_THAT(service.Requests("/1/ground_plan"),
                ElementsAre(Field(&sample::Request::target, ContainsRegex("hoId=[1-9]"))));
}

TEST_F(ComplexLoading, RoomTypeBundlesComeInBatchesAndFailAlone) {
    // Writes 120 room types with the ids 1000 to 1119. Only 1000 is given a hash, and its bundle
    // then fails.
    service.Inject("/apt/danji/1002", Fault::Edit([](Json& reply) {
                       for (int id = 0; id < 120; ++id)
                           reply["data"]["roomTypes"][id] = {{"roomTypeId", 1000 + id}};
                   }));
    service.Inject("/1002/1000.hash", Fault::Body(std::string(32, 'a')));
    service.Inject("/1002/1000", Fault::Status(500));
    ASSERT_TRUE(Launch("1002"));

    const auto targets = Targets("/assetbundle/android/danji/roomtype/1002/");
    // That makes 120 requests for hashes and one for a bundle. The first 51 are the hashes 1000 to
    // 1049 and bundle 1000, so a batch holds 50 and the next waits for it to finish. The
    // comparison with "1050" is one of text.
    ASSERT_THAT(targets, SizeIs(121));
    EXPECT_THAT(std::vector(targets.begin(), targets.begin() + 51), AllOf(Each(Lt("1050")), Contains("1000")));
}

TEST_F(ComplexLoading, CancellationEndsEvenADispensableStep) {
    service.Inject("/around", Fault::Stall());
    Start("1002");
    CancellationSource source;
    Task<bool> fetch = session->fetcher.FetchData(source.Token());
    // Cancels while the surroundings are under way. A failure there would be swallowed, but
    // cancellation must still come out as an exception.
    RunUntil([&] { return !service.Requests("/around").empty(); });
    source.Cancel();

    EXPECT_THROW(Await(std::move(fetch)), OperationCancelled);
}

TEST_F(ComplexLoading, ReleaseDestroysTheTerrainKeptAcrossLoads) {
    ASSERT_TRUE(Launch("1002"));
    session->fetcher.Release();
    session->fetcher.OnSessionEnd();
    // Lets some frames pass before looking, so that the destruction asked for above has taken
    // effect.
    RunFrames();

    EXPECT_FALSE(Service<Scenes>().Find("1002_Far"));
    EXPECT_FALSE(Service<Scenes>().Find("HoModelingPoolRoot"));
}

}  // namespace
}  // namespace plinth
