/*
 * Checks how a camera maps between world and screen in both projections, and which camera counts
 * as the main one.
 */
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

using Cameras = EngineTest;

TEST_F(Cameras, ConvertBetweenWorldAndScreen) {
    Camera& camera = Spawn(R"({"position": [5, 1, 0], "rotation": [0, 90, 0],
                               "Camera": {"fieldOfView": 90, "orthographicSize": 10, "targetSize": [200, 100]}})")
                         .Require<Camera>();

    // Looking east, south is to the right.
    const Vec3 point{15, 6, -10};
    // The point is 10 ahead, 5 up and 10 to the right. At that depth 90 degrees show 10 up and 20
    // aside, just as orthographic size 10 does, so both give (150, 75) of 200 by 100, with the
    // depth as z.
    for (const bool orthographic : {false, true}) {
        camera.lens.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreen(point);
        const Ray ray = camera.ScreenRay(screen);

        EXPECT_LT(Distance(screen, Vec3(150, 75, 10)), 1e-3f);
        EXPECT_LT(Distance(camera.ScreenToWorld(screen), point), 1e-3f);
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3f);
        EXPECT_LT(Distance(camera.FrustumCorners(10)[2], Vec3(15, 11, -20)), 1e-3f);
        // Five metres behind the camera gives a negative depth.
        EXPECT_NEAR(camera.WorldToScreen({0, 0, 0}).z, -5, 1e-3f);
        EXPECT_TRUE(camera.ViewFrustum().Intersects({point, point}));
        EXPECT_FALSE(camera.ViewFrustum().Intersects({}));
    }
}

TEST_F(Cameras, TheMainOneDrawsToTheScreen) {
    // Neither an overlay nor a camera with a target of its own counts as main.
    Spawn(R"({"Camera": {"overlay": true}})");
    Spawn(R"({"Camera": {"targetSize": 8}})");
    EXPECT_FALSE(Camera::Main());

    Camera& main = Spawn(R"({"Camera": {}})").Require<Camera>();
    EXPECT_EQ(Camera::Main().Get(), &main);
}

}  // namespace
}  // namespace plinth
