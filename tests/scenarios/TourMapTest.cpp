#include "engine/assets/AssetSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "modelhouse/ModelhouseManager.h"
#include "modelhouse/legacy/ModelhouseMinimap.h"
#include "modelhouse/screens/ModelhouseMainUI.h"
#include "tests/scenarios/TourVisit.h"

namespace plinth {
namespace {

using namespace modelhouse;
using namespace testing;

/// On the tour, with a minimap armed as its would-be owner would arm it: over a model of the gallery's floors.
class TourMap : public TourVisit {
protected:
    void SetUp() override {
        EnterTheTour();
        manager = &Manager();
    }

    ModelhouseMinimap& ArmMinimap(Ref<Camera> camera = {}) {
        SceneObject& model = SceneObject::Create("minimap");
        for (const Ref<MeshRenderer>& floor : Service<Scenes>().FindComponents<MeshRenderer>())
            if (floor->Object().Name().ends_with("Floor"))
                Instantiate(floor->Object(), model).SetPosition(floor->Object().Position());
        ModelhouseMinimap& minimap =
            Instantiate(BuiltInAssets().Template("modelhouse/Minimap.json")).Require<ModelhouseMinimap>();
        minimap.Init(manager->Player(), camera ? camera : manager->SceneParts().ModelhouseCamera());
        Frames(2);
        return minimap;
    }

    ModelhouseManager* manager = nullptr;
};

TEST_F(TourMap, TheMinimapFollowsTheAvatarFromAboveAndFitsTheHouse) {
    ModelhouseMinimap& minimap = ArmMinimap();
    const Camera& projector = *minimap.Projector;
    EXPECT_TRUE(projector.Object().ActiveSelf());
    EXPECT_EQ(projector.Object().Position(), manager->Player()->Position() + Vec3(0, minimap.OffsetY, 0));

    // The floors run 40 m east to west and 30 m north to south; the box is the model's, at its scale.
    const Vec3 box = minimap.GetModelhouseBounds().Size();
    EXPECT_NEAR(box.x, 40 * 0.3f, 0.5f);
    EXPECT_NEAR(box.z, 30 * 0.3f, 0.5f);
    // The pixels of the projector's picture that the box's width and depth cover, wherever they lie.
    const auto covered = [&] {
        const Vec3 at = manager->Player()->Position();
        const Vec3 origin = projector.WorldToScreen(at);
        return Vec2(std::abs(projector.WorldToScreen(at + Vec3(box.x, 0, 0)).x - origin.x),
                    std::abs(projector.WorldToScreen(at + Vec3(0, 0, box.z)).y - origin.y));
    };
    // On a tall screen the house's width is the picture's, and its depth fits within the height.
    EXPECT_EQ(projector.target->Size(), IVec2(540, 960));
    EXPECT_NEAR(covered().x, 540, 0.5f);
    EXPECT_LT(covered().y, 960);
    Seconds(3);
    Look("minimap");

    // On a wide one its depth is the picture's height, and its width fits within the picture's.
    ResizeScreen({960, 540});
    Frames(3);
    EXPECT_EQ(projector.target->Size(), IVec2(960, 540));
    EXPECT_NEAR(covered().y, 540, 0.5f);
    EXPECT_LT(covered().x, 960);
}

TEST_F(TourMap, TheMinimapsTextureKeepsToTheScreenAcrossChangesThatComeTogether) {
    ModelhouseMinimap& minimap = ArmMinimap();
    ResizeScreen({960, 540});
    Frames(1);
    ResizeScreen({600, 900});
    Frames(3);
    EXPECT_FALSE(minimap.IsResizing());
    EXPECT_EQ(minimap.Projector->target->Size(), IVec2(600, 900));
    EXPECT_EQ(minimap.RenderTargetRawImage->GetTexture(), minimap.Projector->target);
}

TEST_F(TourMap, TheSightConePointsWhereTheCameraLooks) {
    // A camera of its own, which the tour's rig does not turn back.
    Camera& looker = SceneObject::Create("Looker").AddComponent<Camera>();
    looker.SetEnabled(false);
    ModelhouseMinimap& minimap = ArmMinimap(looker);
    SceneObject& avatar = *manager->Player();
    const Camera& projector = *minimap.Projector;
    for (const float yaw : {0.f, 90.f, 215.f}) {
        looker.Object().SetEulerAngles({20, yaw, 0});
        Seconds(1);
        // The sector is laid about the marker's up, and the canvas is the screen.
        const Vec2 cone = Normalized(Vec2(minimap.Panel->Object().Rotation() * axis::Up));
        const Vec3 at = avatar.Position();
        const Vec3 ahead = ProjectOnPlane(looker.Object().Forward(), axis::Up);
        const Vec2 looked = Normalized(Vec2(projector.WorldToScreen(at + ahead) - projector.WorldToScreen(at)));
        EXPECT_GT(Dot(cone, looked), 0.99f) << "looking " << yaw << " degrees east of north";
        if (yaw == 90)
            Look("minimap-looking-east");
    }
}

}  // namespace
}  // namespace plinth
