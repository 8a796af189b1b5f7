/*
 * Runs the model house's bundle descriptor through an AssetBundleManager against a loopback
 * server. Each Fetch builds a new provider and manager for one id, while the server and the
 * `missing` counter belong to the fixture and outlive them. A test therefore sees both what was
 * requested and how often the descriptor's callback ran.
 */
#include "modelhouse/core/ModelhouseAssetBundleFetchDescriptor.h"

#include "data/bundles/AssetBundleManager.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tools/packer/Packer.h"

namespace plinth::modelhouse {
namespace {

using namespace testing;

class ModelhouseBundle : public EngineTest {
protected:
    /// Whether the bundle of the model house `id` passes, and what was asked of the server.
    bool Fetch(const std::string& id) {
        PlinthDataProvider provider({.stage = {.AssetBundleEndPoint = server.Url()}, .modelhouseId = id});
        AssetBundleManager manager(
            provider, {ModelhouseAssetBundleFetchDescriptor(provider, {.Version = "7"}, [&] { ++missing; })});
        manager.Initialize();
        Await(manager.FetchData({}));
        return manager.ValidateData();
    }

    LoopbackServer server;
    int missing = 0;
};

TEST_F(ModelhouseBundle, IsTheSceneBundleOfTheModelhouse) {
    const tools::PackedBundle bundle =
        tools::Pack({{"scenes/101.json", R"({"children":[{}]})"}}, {.scenes = {"scenes/101.json"}});
    // The path is made of the platform, the version "7" given to the descriptor and the id, and
    // the hash lies beside it under the same name with .hash added.
    server.On("/assetbundle/android/7/modelhouse/101", LoopbackServer::Reply{.body = bundle.bytes});
    server.On("/assetbundle/android/7/modelhouse/101.hash", LoopbackServer::Reply{.body = bundle.hash});

    EXPECT_TRUE(Fetch("101"));
    EXPECT_EQ(missing, 0);
}

TEST_F(ModelhouseBundle, AnIdThatIsNoPlainNameOrIsNotPublishedIsReportedMissing) {
    for (const std::string id : {"../1", "1?x", "", "404"}) {
        // The counter belongs to the fixture, so without this reset the second id would read 2.
        missing = 0;
        EXPECT_FALSE(Fetch(id)) << id;
        EXPECT_EQ(missing, 1) << id;
    }
    // Of the four ids only 404 may show up in a request; the others have to be turned down before
    // the server is asked.
    EXPECT_THAT(server.Requests(), Each(Field(&LoopbackServer::Request::path, HasSubstr("/modelhouse/404"))));
    TakeErrors();
}

}  // namespace
}  // namespace plinth::modelhouse
