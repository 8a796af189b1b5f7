/*
 * Runs the bundle manager against a loopback HTTP server, with bundles packed on the spot. Publish
 * puts a bundle and its hash on the server, Download fetches by name through the manager, and the
 * tests compare the objects returned with the requests the server saw. A download first asks for
 * the version at name.hash, then for the bundle unless the disk cache has that version. Later
 * tests go through the room type helper, a fetcher with its own endpoint, and embedded objects.
 */
#include "data/bundles/AssetBundleManager.h"

#include "data/DataComponents.h"
#include "data/bundles/MessageFailDownloadAssetBundle.h"
#include "data/loading/DanjiAssetBundleHelper.h"
#include "data/loading/DanjiHoModelingMeta.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tools/packer/Packer.h"

namespace plinth {
namespace {

using namespace testing;

using Reply = LoopbackServer::Reply;

// The manager puts this between the endpoint and a bundle's name, so "good" is asked for at
// /assetbundle/android/good.
const std::string Cdn = "/assetbundle/android/";

class Bundles : public EngineTest {
protected:
    // The hash is served with a trailing line break, which the client has to strip before using it
    // as a version.
    void Publish(const std::string& path, const tools::PackedBundle& bundle) {
        server.On(path, Reply{.body = bundle.bytes});
        server.On(path + ".hash", Reply{.body = bundle.hash + "\n"});
    }

    // Only a.json is listed as an object, so a bundle yields one. The paper.json beside it is
    // there for a mesh renderer to name as a material.
    static tools::PackedBundle WithObject(std::string json = R"({"name":"Thing"})") {
        return tools::Pack({{"a.json", json}, {"paper.json", R"({"name":"wall_paper"})"}}, {.objects = {"a.json"}});
    }

    TemplateObjects Download(std::vector<std::string> names) { return Await(manager.CacheRemoteAssets(names, {})); }
    static const auto& MaterialsOf(const TemplateObjects& objects) {
        return objects.at(0)->GetComponentInChildren<MeshRenderer>()->materials;
    }

    // The server comes first because the provider takes its address, and the manager in turn needs
    // the provider.
    LoopbackServer server;
    PlinthDataProvider provider{{.stage = {.AssetBundleEndPoint = server.Url()}}};
    AssetBundleManager manager{provider, {}};
};

TEST_F(Bundles, AnUnreadableVersionIsAnnouncedAndSkipped) {
    std::vector<std::pair<std::string, int>> failures;
    Dispatcher::Get<MessageFailDownloadAssetBundle>().Add(
        [&](const std::string& name, const WebRequestException& error) {
            failures.emplace_back(name, error.ResponseCode);
        });
    Publish(Cdn + "good", WithObject());
    // The text has 6 + 26 = 32 characters, the length of a hash, so a check of length alone would
    // accept it.
    server.On(Cdn + "odd.hash", Reply{.body = "../../" + std::string(26, 'a')});

    EXPECT_THAT(Download({"missing", "good", "odd"}), SizeIs(1));
    EXPECT_THAT(failures, UnorderedElementsAre(Pair("missing", 404), Pair("odd", 200)));
    // Without a readable version the bundle itself is not asked for.
    EXPECT_THAT(server.Requests(Cdn + "odd"), IsEmpty());
}

TEST_F(Bundles, AFailedDownloadFailsTheCall) {
    Publish(Cdn + "a", WithObject());
    // Replaces only the bundle's reply. The hash still arrives, so the failure falls in the
    // download proper and is thrown, where an unreadable version would just be skipped.
    server.On(Cdn + "a", Reply{.status = 403});

    EXPECT_THAT([&] { Download({"a"}); },
                Throws<WebRequestException>(
                    AllOf(Field(&WebRequestException::ResponseCode, 403),
                          Field(&WebRequestException::Error, StartsWith("get assetbundle error http")))));
}

TEST_F(Bundles, AnUnsoundBundleIsRefusedWithAReason) {
    // One case fails as an archive, one names an unknown component, and one names a mesh by a path
    // leading out of the bundle. Each gives an empty result and one logged error instead of an
    // exception.
    const std::pair<tools::PackedBundle, const char*> cases[] = {
        {{"<html>", std::string(32, '0')}, "Not a zip"},
        {WithObject(R"({"Script":{}})"), "no such key or component"},
        {WithObject(R"({"MeshRenderer":{"mesh":"../../m.glb#m"}})"), "no such file"},
    };
    for (const auto& [bundle, reason] : cases) {
        Publish(Cdn + "a", bundle);
        EXPECT_THAT(Download({"a"}), IsEmpty());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
    }
}

TEST_F(Bundles, ADamagedCacheEntryIsDownloadedAgain) {
    Publish(Cdn + "a", WithObject());
    Download({"a"});
    // Cutting each cached file in half leaves entries that exist but cannot be read back whole.
    for (const auto& entry : std::filesystem::directory_iterator(options.stateDirectory / "bundles"))
        std::filesystem::resize_file(entry, entry.file_size() / 2);

    for (int again = 0; again < 2; ++again) {
        // Ending the session drops the objects in memory, so GetAssets must turn to the disk. The
        // first round finds the damaged entry and makes the second request. The next round reads
        // the entry written then, and the count stays at 2.
        manager.OnSessionEnd();
        EXPECT_THAT(Await(manager.GetAssets("a", {})), SizeIs(1));
        EXPECT_THAT(server.Requests(Cdn + "a"), SizeIs(2));
    }
}

TEST_F(Bundles, MaterialsOfOneNameAreSharedUntilTheSessionEnds) {
    const auto bundle = WithObject(R"({"MeshRenderer":{"materials":[null,"paper.json"]}})");
    Publish(Cdn + "a", bundle);
    Publish(Cdn + "b", bundle);
    const TemplateObjects objects = Download({"a", "b"});

    // The null in the list yields no material, so the one from paper.json is at index 0 and is the
    // only element.
    const MaterialPtr shared = MaterialsOf(manager.TryGetAssets("b")).at(0);
    ASSERT_TRUE(shared);
    EXPECT_THAT(MaterialsOf(manager.TryGetAssets("a")), ElementsAre(shared));

    manager.OnSessionEnd();
    // The objects handed out earlier die with the session. The material is still held by shared,
    // so the one built next cannot take its address and pass for it.
    EXPECT_FALSE(objects.at(0));
    Download({"a"});
    EXPECT_THAT(MaterialsOf(manager.TryGetAssets("a")), ElementsAre(Ne(shared)));
}

TEST_F(Bundles, AWholeBundleOffersItsScene) {
    Publish(Cdn + "house", tools::Pack({{"scenes/77.json", R"({"children":[{}]})"}}, {.scenes = {"scenes/77.json"}}));
    // Fetched as an item, the bundle is kept whole instead of being turned into objects, which is
    // why TryGetAssets stays empty. A scene goes by its file name without folder or ending: "77"
    // finds scenes/77.json.
    Await(AssetBundleFetchItem("house").Fetch(manager, {}));

    ASSERT_TRUE(manager.TryGetAssetBundle("house"));
    EXPECT_EQ(manager.TryGetAssetBundle("house")->LoadScene("77").ChildCount(), 1);
    EXPECT_THROW(manager.TryGetAssetBundle("house")->LoadScene("78"), AssetError);
    EXPECT_THAT(manager.TryGetAssets("house"), IsEmpty());
}

/// Stands for a component that a mode's installer constructs.
struct Installed : Component {};

TEST_F(Bundles, OnlyAScenesObjectsMayNameComponentsThatTheInstallerConstructs) {
    RegisterBundleSceneComponents<Installed>();
    // The same text is packed as a scene and as an object, so only the role differs when one loads
    // and the other throws.
    const std::string object = R"({"children":[{"Installed":{}}]})";
    Publish(Cdn + "house", tools::Pack({{"scenes/77.json", object}, {"a.json", object}},
                                       {.objects = {"a.json"}, .scenes = {"scenes/77.json"}}));
    Await(AssetBundleFetchItem("house").Fetch(manager, {}));

    AssetBundle& bundle = *manager.TryGetAssetBundle("house");
    EXPECT_TRUE(bundle.LoadScene("77").GetComponentInChildren<Installed>());
    EXPECT_THAT([&] { bundle.LoadObjects(); },
                Throws<AssetError>(Property(&AssetError::what, HasSubstr("cannot use this component"))));
}

TEST_F(Bundles, RoomTypeModelsGetTheMaterialsTheyName) {
    RegisterDataComponents();
    // The names are looked up among the materials passed in, and the result keeps the order of the
    // names: "door" gives available[1], "unknown" is dropped, "floor" gives available[0].
    Publish(Cdn + "danji/roomtype/1/84", WithObject(R"({"name":"84_Level0","children":[{"MeshRenderer":{}}],
        "DanjiHoModelingMeta":{"Materials":["door","unknown","floor"],"WindowPoints":[{"Window":[0,0,5]}]}})"));
    DanjiAssetBundleHelper helper({}, manager);
    Await(helper.GetDanjiRoomTypeAssetBundle("1", 84, {}));

    const std::array available{std::make_shared<Material>(), std::make_shared<Material>()};
    available[0]->name = "floor";
    available[1]->name = "door";
    const TemplateObjects models = helper.GetRoomTypeAssets("1", 84, 2, available);
    EXPECT_THAT(MaterialsOf(models), ElementsAre(available[1], available[0]));
    EXPECT_EQ(Instantiate(*models[0]).Require<DanjiHoModelingMeta>().WindowPoints.at(0).OutDir(), axis::Forward);
    EXPECT_THAT(helper.GetRoomTypeAssetKeys("1", 84, 2), ElementsAre("84_Level0"));
    // A name that would climb out of its folder is refused with an exception.
    EXPECT_THROW(helper.GetCachedGisAssets("../1"), std::invalid_argument);
}

TEST_F(Bundles, ACustomServerReportsProgressAndNeedsEveryVersion) {
    const auto fetcher =
        AssetBundleFetcher::Create({.UseForceEndpoint = true, .TargetPlatform = "web", .Stage = provider.Stage()});
    // A set, because the same step may be reported repeatedly as its fraction grows.
    std::set<std::string> reports;
    const auto report = [&](const std::string& name, int total, int current, float) {
        reports.insert(fmt::format("{} {}/{}", name, current, total));
    };
    Publish("/web/a", WithObject());
    // No hash for "b" exists yet, so the whole call throws. Bundle "a" is not requested either, as
    // the versions are gathered before the first download.
    EXPECT_THROW(Await(fetcher->GetAssetBundles({"a", "b"}, report)), WebRequestException);
    EXPECT_THAT(server.Requests("/web/a"), IsEmpty());

    Publish("/web/b", WithObject());
    // The two calls overlap and each counts for itself: "b" is item 1 of 2 in the first call and 0
    // of 1 in the second.
    auto both = fetcher->GetAssetBundles({"a", "b"}, report);
    EXPECT_THAT(Await(fetcher->GetAssetBundles({"b"}, report)), ElementsAre(NotNull()));
    EXPECT_THAT(Await(std::move(both)), ElementsAre(NotNull(), NotNull()));
    EXPECT_THAT(reports, ElementsAre("a 0/2", "b 0/1", "b 1/2"));
}

TEST_F(Bundles, EmbeddedObjectsNeedNoDownload) {
    const TemplateObjects shipped{SceneObject::Create("Shipped")};
    // Objects embedded under a name are returned as they are, without even a request for a hash.
    const PlinthDataProvider embedding(provider.Options(), {.EmbededAssets = {{"a", shipped}}});
    AssetBundleManager bundles(embedding, {});

    EXPECT_EQ(Await(bundles.GetAssets("a", {})), shipped);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace
}  // namespace plinth
