/*
 * Walks a launched viewer from the complex into a building and a unit and back, and checks the
 * selection, the page addresses, the usage events and the camera on the way. OpenBuilding launches
 * and stores the services pointer, through which Selection(), Unit() and the camera checks reach
 * the running scene, so it has to come first. Each step waits for a camera state before the scene
 * is read. Faults are injected into the sample service before the step that should meet them.
 */
#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/camera/IDanjiCameraController.h"
#include "danji/scene/DanjiSelection.h"
#include "danji/screens/ListingDetails.h"
#include "danji/screens/web/DanjiPages.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "framework/util/DanjiLayer.h"
#include "tests/scenarios/Viewer.h"

namespace plinth::danji {
namespace {

using namespace testing;
using enum DanjiCameraState;
using sample::Fault;

class SceneController : public Viewer {
protected:
    // Fills in services from a unit renderer, hence only after DongView is reached. A test that
    // launches again through here gets the pointer afresh from the scene then present.
    void OpenBuilding(std::string danjiId, std::string building = "101동") {
        Launch({.danjiId = std::move(danjiId), .options = {{"dong_id", std::move(building)}}});
        WaitFor(DongView);
        services = &Service<Scenes>().FindComponent<DanjiHoRenderer>()->Services();
    }

    DanjiSelection& Selection() const { return services->manager.Selection(); }

    // Searches the selected building's units, so a building must be selected already. Empty units
    // are skipped before the predicate runs, and the first match wins. No match throws, so callers
    // get a usable reference or a failed test.
    DanjiHoRenderer& Unit(const std::function<bool(const DanjiHoRenderer&)>& fits) const {
        for (const Ref<DanjiHoRenderer>& unit : Selection().SelectedDong()->Hos())
            if (!unit->IsEmpty() && fits(*unit))
                return *unit;
        throw MissingReference("such a unit");
    }

    DanjiHoRenderer& Unit(std::string_view number) const {
        return Unit([&](const DanjiHoRenderer& unit) { return unit.Data().meta.호 == number; });
    }

    void Back(DanjiCameraState to) {
        Send("unity", "back");
        WaitFor(to);
    }

    /// Until a usage event has arrived whose attributes hold these, as JSON text, one after another.
    void WaitEvent(const std::string& attributes) {
        // A plain search of the raw body: the order of the keys and the spacing between them
        // count, not just their values.
        const auto holds = [&](const sample::Request& request) {
            return request.body.find(attributes) != attributes.npos;
        };
        // Every request received so far is searched, so an event that came before the call ends
        // the wait at once.
        WaitUntil([&] { return std::ranges::any_of(service.Requests("/events"), holds); }, attributes);
    }

    const DanjiServices* services = nullptr;
};

TEST_F(SceneController, AListingLeadsFromTheComplexViewIntoItsUnitAndIntoThePagesAddress) {
    OpenBuilding("1002");
    // Building, unit and listing are looked up while the building is selected, because Unit() goes
    // through SelectedDong(). The references are then used after Back has left the building.
    DanjiDongRenderer& building = *Selection().SelectedDong();
    const DanjiHoRenderer& unit = Unit("401호");
    const ItemData& listing = *unit.ItemDatas().front();
    Back(DanjiView);
    EXPECT_THAT(services->manager.Pages().GetWebHoInfoUrl(5), HasSubstr("/realty/apt/ho/5?areaDanjiId=1002&"));

    Selection().SelectHoByItem(building, listing);
    WaitFor(WindowView);
    EXPECT_EQ(WaitMessage("openModal").at("data").at("param").at("itemId"), listing.id);
    EXPECT_THAT(services->manager.Pages().GetSelectedHoWebHoInfoUrl(),
                HasSubstr(fmt::format("/ho/21010401?itemId=10020001&tranType=trade&danjiRoomTypeId={}&areaDanjiId=1002"
                                      "&theme=hestara&seedMaker={}&_sp=&",
                                      unit.Data().meta.룸타입id, AgentSeed())));
    // The listing that the address calls 10020001 is expected here with a C in front.
    WaitEvent(R"("area_danji_id":"1002","서비스구분":"입주2년후","dong":"101동","ho":"401호","item_id":"C10020001")");
}

TEST_F(SceneController, RoundTripsIntoAUnitLeaveNothingBehindAndCountAsRevisits) {
    OpenBuilding("1002");
    std::vector<std::size_t> objectCounts;
    // The count after the first trip is the baseline, so what a first visit creates and keeps is
    // allowed, but growth from trip to trip is not: 500, 500, 501 would fail.
    for (int trip = 0; trip < 3; ++trip) {
        Selection().SelectHoRenderer(Unit("301호"));
        WaitFor(WindowView);
        Seconds(1.5);
        Back(DongView);
        Seconds(1);
        objectCounts.push_back(Service<Scenes>().FindComponents<Renderer>(Inactive::Include).size());
    }
    EXPECT_THAT(objectCounts, Each(objectCounts.front()));
    for (const char* visit : {"첫진입", "재방문"})
        WaitEvent(fmt::format(R"("dialog_name":"완료","section_name":"평면도뷰","status":"{}")", visit));
}

TEST_F(SceneController, AUnitWithoutAnInteriorIsLookedOutOfItsFrontAndTheReasonIsReported) {
    OpenBuilding("1002");
    // The file is named after the unit's room type, which can only be read from a loaded scene.
    // That is why the building is opened once before the faults and again in each round.
    const std::string versionFile = fmt::format("/1002/{}.hash", Unit("301호").Data().meta.룸타입id);
    // The two reasons differ, so the event left by the 403 round cannot satisfy the wait of the
    // 404 round.
    for (auto [status, reason] : {std::pair(403, "미지원"), std::pair(404, "다운로드실패")}) {
        service.Inject(versionFile, Fault::Status(status));
        OpenBuilding("1002");
        DanjiHoRenderer& unit = Unit("301호");
        Selection().SelectHoRenderer(unit);
        WaitFor(WindowView);

        EXPECT_TRUE(unit.WorldBounds().Contains(services->camera->Position()));
        // DeltaAngle compares around the circle: 359.95 against 0 is 0.05 degrees off, not 359.95.
        EXPECT_NEAR(DeltaAngle(services->camera->EulerAngles().y, unit.Data().meta.향), 0, 0.1f);
        WaitEvent(fmt::format(R"("item_category":"아파트","status":"{}")", reason));
    }
}

TEST_F(SceneController, ARentalUnitOpensNeitherOnATapNorAtLaunch) {
    OpenBuilding("1002", "102동");
    DanjiHoRenderer& rental =
        Unit([](const DanjiHoRenderer& unit) { return unit.Data().IsLeaseCondition() && unit.ItemDatas().empty(); });
    Selection().SelectHoRenderer(rental);
    EXPECT_FALSE(Selection().SelectedHo());

    // The unit's number is read from the running scene while the arguments are built, before
    // Launch starts.
    Launch({.danjiId = "1002", .options = {{"dong_id", "102동"}, {"ho_id", rental.Data().meta.호}}});
    WaitFor(DongView);
    // One step back reaches the complex, as it does from a building. From an opened unit it would
    // lead to the building instead.
    Back(DanjiView);
}

TEST_F(SceneController, TheFlightIntoAUnitMeetsNoneOfTheTownsBuildings) {
    OpenBuilding("1001");
    Selection().SelectHoRenderer(Unit("302호"));
    // Looks along the line from the camera to its pivot in each frame of the flight, and stops at
    // the first frame in which a town building crosses it.
    for (const IDanjiCameraController& camera = *services->camera; camera.IsStateChanging(); Frames(1))
        ASSERT_FALSE(Physics::Linecast(camera.Position(), camera.Pivot(), LayerMask::Of(DanjiLayer::AreaBuilding)));
}

TEST_F(SceneController, TheNearTilesPictureWaitsAsAFileTillItShowsFromAUnit) {
    Launch({.danjiId = "1002"});
    WaitFor(DanjiView);
    const auto tiles = Service<Scenes>().FindComponents<MeshRenderer>(Inactive::Include);
    // The tile is known by its parent's name, and tiles without a parent are passed over before a
    // name is read. The result is an iterator into tiles, which must therefore outlive its uses
    // below.
    const auto near = std::ranges::find_if(tiles, [](const Ref<MeshRenderer>& tile) {
        return tile->Object().Parent() && tile->Object().Parent()->Name().starts_with("1002_Near");
    });
    ASSERT_NE(near, tiles.end());
    const TexturePtr picture = (*near)->SharedMaterial()->GetTexture();
    EXPECT_TRUE(picture->Pixels().Empty());
    EXPECT_FALSE((*near)->Enabled());

    TapText("101동");
    WaitFor(DongView);
    // OpenBuilding was not used here, so the pointer is set by hand before Selection() and Unit()
    // need it.
    services = &Service<Scenes>().FindComponent<DanjiHoRenderer>()->Services();
    Selection().SelectHoRenderer(Unit("301호"));
    WaitFor(WindowView);
    EXPECT_TRUE((*near)->Enabled());
    // The texture noted before the visit must still be the one in use, so the picture has to
    // arrive in that object and not in a new one.
    EXPECT_EQ((*near)->SharedMaterial()->GetTexture(), picture);
    EXPECT_EQ(picture->Size(), IVec2(2048));
    EXPECT_TRUE(picture->Pixels().Empty()) << "sent from its file, never decoded whole";
}

TEST_F(SceneController, AUnitsHeldInformationNeverStandsInForAnothers) {
    OpenBuilding("1002");
    const auto hasInfo = [this](std::string hoId) {
        auto request = services->manager.Details().GetSelectedDanjiHoInfoData(false, std::move(hoId), "trade");
        WaitUntil([&] { return request.IsDone(); }, "the unit's information");
        return request.Result().has_value();
    };
    EXPECT_TRUE(hasInfo("21010301"));
    // The order carries the proof. Unit 21010301 is fetched while the service answers; after the
    // fault it can only come from what is held. Unit 21010302 was not asked for before, so it must
    // come back empty and not with the other's data.
    service.Inject("?tranType=", Fault::Unsuccessful());
    EXPECT_TRUE(hasInfo("21010301"));
    EXPECT_FALSE(hasInfo("21010302"));
}

}  // namespace
}  // namespace plinth::danji
