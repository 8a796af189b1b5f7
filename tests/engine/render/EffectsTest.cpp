/*
 * Renders small scenes with one effect or setting changed at a time and judges the finished
 * picture by single pixels, by the share of pixels that match a colour test, or by draw counts. A
 * test places its boxes and switches the effect on, by JSON features, a volume profile or a
 * component; it then draws and reads the result. Pixels and counters describe the latest draw, so
 * every change needs a new draw before the next check. Most checks come in pairs, with and without
 * the effect, so that a difference can only come from it.
 */
#include "engine/render/PlanarReflection.h"
#include "engine/render/Volume.h"
#include "engine/util/EnumNames.h"
#include "tests/engine/render/PictureTest.h"

namespace plinth {
namespace {

class Effects : public PictureTest {
protected:
    // Adds a new volume with an empty profile and turns on the camera's post-processing. The
    // volume owns the profile, so the returned reference is good only while the volume keeps that
    // profile; later edits through it show at the next draw.
    VolumeProfile& UseVolume() {
        camera->postProcessing = true;
        return *(SceneObject::Create("Volume").AddComponent<Volume>().profile = std::make_shared<VolumeProfile>());
    }

    // Counts pixels whose green lies strictly between 0.1 and 0.9. In a scene of pure black and
    // white those are blended pixels, so a result of 0 means that every edge is hard.
    float GreyShare() const {
        return Share([](Color c) { return c.g > 0.1f && c.g < 0.9f; });
    }

    /// A black surface that shows the planar reflection.
    static MaterialPtr ReflectiveFloor() {
        const MaterialPtr floor = Lit(colors::Black);
        floor->SetKeyword("_PLANARREFLECTION", true);
        return floor;
    }

    static PlanarReflection& AddMirror() { return SceneObject::Create("Mirror").AddComponent<PlanarReflection>(); }

    // Draws first, so the count is that of the present scene and a following At reads the same
    // picture.
    std::int64_t DrawCalls() {
        Draw();
        return System().Stats().drawCalls;
    }
};

TEST_F(Effects, OcclusionDarkensCornersUnlessOverriddenOrOff) {
    LookFrom({0, 5, -5});
    const MaterialPtr floor = Lit();
    Box({0, -0.5f, 0}, {20, 1, 20}, floor);
    Box({0, 2, 0.5f}, {20, 4, 1}, Lit());
    RendererData& data = UseFeatures(R"({
        "depth": {"type": "Depth", "texture": "_CameraCustomSSAODepthTexture"},
        "occlusion": {"type": "Occlusion", "radius": 1, "sampleCount": 8, "preciseNormals": true}})");
    // The comma makes the draw happen before either pixel is read. The wall's front face is at z =
    // 0, so the second point is 0.15 from the corner, well within the radius of 1, and the first
    // is 3 away and stays open.
    const auto darkening = [&] { return Draw(), At({0, 0, -3}).g - At({0, 0, -0.15f}).g; };

    EXPECT_GT(darkening(), 0.06f);
    floor->SetKeyword("_OVERRIDESSAO", true);
    EXPECT_NEAR(darkening(), 0, 0.01);
    // The override must be lifted again, or the next result would be near zero whatever the depth
    // feature did.
    floor->SetKeyword("_OVERRIDESSAO", false);
    data.Find("depth")->active = false;
    EXPECT_NEAR(darkening(), 0, 0.01);
    // Two calls are one for each box: the inactive depth feature must not draw them a second time.
    EXPECT_EQ(System().Stats().drawCalls, 2);
}

TEST_F(Effects, OutlinesTraceAnUnseenCopyAndHideBehindNearerThings) {
    const MaterialPtr unseen = Lit();
    // The box leaves neither colour nor depth in the main picture, so its outline can only come
    // from the copy that the depth feature draws of layer 11. The blue box is not on that layer
    // and must get no outline.
    unseen->state.colorWrite = unseen->state.depthWrite = false;
    Box({}, Vec3(4), unseen, 11);
    Box({4.5f, 0, 0}, Vec3(1), Unlit(Blue));
    UseFeatures(
        R"({"depth": {"type": "Depth", "layerMask": [11]}, "outline": {"type": "Outline", "color": "#FF0000"}})");
    const auto isLine = [](Color c) { return c.r > 0.5f; };

    Draw();
    // The width in pixels of the box's front face, whose corners lie at x = -2 and 2 on the plane
    // z = -2.
    const float side = camera->WorldToScreen({2, 0, -2}).x - camera->WorldToScreen({-2, 0, -2}).x;
    const float whole = Share(isLine);
    // The share times the picture's area gives the number of line pixels. A line one pixel wide
    // round a square has about four sides' worth, with 12 pixels allowed for corners and rounding.
    EXPECT_NEAR(whole * Side * Side, 4 * side, 12);
    EXPECT_THAT(At({}), Shows(colors::Black));

    // This wall spans x from -10 to 0 and stands in front of the outlined box, so it hides the
    // left half of the line.
    Box({-5, 0, -4}, {10, 10, 0.1f}, Unlit(Blue));
    Draw();
    EXPECT_NEAR(Share(isLine), whole / 2, whole / 20);
}

TEST_F(Effects, ReflectiveFloorsMirrorWhatStandsOnThem) {
    LookFrom({0, 2, -5});
    MeshRenderer& floor = Box({0, -0.5f, 0}, {20, 1, 20}, Unlit(colors::Black));
    Box({0, 1, 0.5f}, {2, 2, 1}, Unlit(Red));
    UseFeatures(R"({"reflections": {"type": "Reflection", "intensity": 1}})");
    // The point (0, 0.4, 0) on the red box's front, mirrored in the floor's top at y = 0. The line
    // of sight from (0, 2, -5) to it crosses the floor at about z = -0.83, and that is the floor
    // pixel which At reads.
    const Vec3 mirrorImage{0, -0.4f, 0};

    Draw();
    EXPECT_EQ(At(mirrorImage).r, 0);
    floor.reflective = true;
    Draw();
    EXPECT_GT(At(mirrorImage).r, 0.2f);
    // Two units to the right there is nothing to mirror, as the box reaches only to x = 1.
    EXPECT_EQ(At(mirrorImage + axis::Right * 2.f).r, 0);
}

TEST_F(Effects, APlanarReflectionMirrorsWhatStandsAboveItsPlaneAndDrawsNothingElse) {
    LookFrom({0, 2, -5});
    const MaterialPtr floor = ReflectiveFloor();
    floor->SetFloat(PropertyId("_ReflectionStrength"), 1);
    Box({0, -0.5f, 0}, {20, 1, 20}, floor);
    Box({1.5f, 1, 0.5f}, {1, 2, 1}, Unlit(Red));
    // Neither blue box may enter the mirror image: this one lies wholly below the plane, and the
    // next one stands behind the camera.
    Box({0, -3, 0.5f}, {2, 2, 1}, Unlit(Blue));
    Box({0, 1, -20}, {2, 2, 1}, Unlit(Blue));
    PlanarReflection& mirror = AddMirror();
    const Vec3 mirrorImage{1.5f, -0.4f, 0}, otherSide{-1.5f, -0.4f, 0};

    mirror.SetEnabled(false);
    const int plain = DrawCalls();
    EXPECT_THAT(At(mirrorImage), Shows(colors::Black));

    mirror.SetEnabled(true);
    // The one extra call is the red box. The floor is not drawn into its own reflection, and the
    // blue boxes are left out.
    EXPECT_EQ(DrawCalls(), plain + 1);
    EXPECT_GT(At(mirrorImage).r, 0.5f);
    EXPECT_LT(At(mirrorImage).b, 0.1f);
    EXPECT_THAT(At(otherSide), Shows(colors::Black));

    // From below the plane no reflection can be seen, so the mirror must add no calls.
    LookFrom({0, -0.5f, -5});
    EXPECT_EQ(DrawCalls(), plain);
}

TEST_F(Effects, AMirrorImageHoldsOnlyWhatCanShowInTheSurfacesThatReflectIt) {
    LookFrom({0, 2, -5});
    const MaterialPtr floor = ReflectiveFloor();
    floor->SetFloat(PropertyId("_ReflectionStrength"), 1);
    // The floor spans x from -1 to 1 and z from 1 to 3. The line of sight to the red box's image
    // at (0, -0.5, 4) crosses y = 0 at z = 2.2, inside it; for the blue box the crossing lies at x
    // = 2.4 or more, outside it.
    Box({0, -0.5f, 2}, {2, 1, 2}, floor);
    Box({0, 0.5f, 4}, Vec3(1), Unlit(Red));
    MeshRenderer& other = Box({3.5f, 0.5f, 4}, Vec3(1), Unlit(Blue));
    PlanarReflection& mirror = AddMirror();

    mirror.SetEnabled(false);
    const int plain = DrawCalls();
    mirror.SetEnabled(true);
    EXPECT_EQ(DrawCalls(), plain + 1);
    EXPECT_GT(At({0, -0.5f, 4}).r, 0.5f);

    // Now the sight line to (0.8, -0.5, 3.5) crosses the floor at x = 0.64 and z = 1.8, so the
    // blue box has to join the image and costs one more call.
    other.Object().SetPosition({1.2f, 0.5f, 3.5f});
    EXPECT_EQ(DrawCalls(), plain + 2);
    EXPECT_GT(At({0.8f, -0.5f, 3.5f}).b, 0.2f);
}

TEST_F(Effects, OfALargeMeshTheMirrorImageHoldsOnlyThePiecesThatCanShow) {
    LookFrom({0, 2, -5});
    const MaterialPtr floor = ReflectiveFloor();
    Box({0, -0.5f, 2}, {2, 1, 2}, floor);
    // Two thousand small triangles whose image shows in the floor, then as many whose image would miss it.
    std::vector<Vec3> points;
    for (const float x : {0.f, 3.5f}) {
        for (int i = 0; i < 2048; ++i) {
            // The index gives column i % 32 and row i / 32 of a patch of 32 by 64 triangles, about
            // 0.8 wide and high. The two patches follow each other in the list and are not mixed.
            const Vec3 corner{x - 0.4f + 0.8f * float(i % 32) / 32, 0.1f + 0.8f * float(i / 32) / 64, 4};
            points.insert(points.end(), {corner, corner + Vec3(0.02f, 0, 0), corner + Vec3(0, 0.02f, 0)});
        }
    }
    SceneObject::Create("Scatter").AddComponent<MeshRenderer>(
        std::make_shared<Mesh>(Mesh::FromTriangleList(std::move(points))), Unlit(Red));
    PlanarReflection& mirror = AddMirror();
    const auto drawn = [&] { return Draw(), std::pair(System().Stats().drawCalls, System().Stats().triangles); };

    mirror.SetEnabled(false);
    const auto [plainDraws, plainTriangles] = drawn();
    mirror.SetEnabled(true);
    const auto [draws, triangles] = drawn();
    EXPECT_EQ(draws, plainDraws + 1);
    // Only the first patch is drawn again, in a single call. If the mesh were taken or left as a
    // whole, the difference would be 4096 or 0.
    EXPECT_EQ(triangles, plainTriangles + 2048);
}

TEST_F(Effects, OfAFloorInTwoPartsTheMirrorImageLeavesOutWhatShowsOnlyBetweenThem) {
    LookFrom({0, 2, -5});
    const Mesh& box = *BuiltInAssets().Load<Mesh>("#box");
    std::vector<Vec3> points;
    // Both slabs go into one mesh whose bounds run from z = 1 to 22. Testing those bounds alone
    // would keep the blue box at z = 7, though its image falls in the gap between z = 2 and z =
    // 20.
    for (const Bounds& slab : {Bounds{{-1, -0.1f, 1}, {1, 0, 2}}, Bounds{{-1, -0.1f, 20}, {1, 0, 22}}}) {
        // Scales the box about its own middle: its corner (0.5, 0.5, 0.5) lands on (1, 0, 2), the
        // upper corner of the first slab.
        for (const std::uint32_t index : box.Triangles())
            points.push_back(slab.Center() + box.Positions()[index] * slab.Size());
    }
    const MaterialPtr floor = ReflectiveFloor();
    SceneObject::Create("Floor").AddComponent<MeshRenderer>(
        std::make_shared<Mesh>(Mesh::FromTriangleList(std::move(points))), floor);
    Box({0, 0.1f, 1.5f}, {1, 0.2f, 0.5f}, Unlit(Red));
    MeshRenderer& other = Box({0, 0.1f, 7}, {1, 0.2f, 1}, Unlit(Blue));
    PlanarReflection& mirror = AddMirror();
    mirror.resolutionScale = 1;

    mirror.SetEnabled(false);
    const int plain = DrawCalls();
    mirror.SetEnabled(true);
    EXPECT_EQ(DrawCalls(), plain + 1);
    // On the far slab its image has a surface to show in, so it is drawn into the mirror.
    other.Object().SetPosition({0, 0.1f, 21});
    EXPECT_EQ(DrawCalls(), plain + 2);
}

TEST_F(Effects, LightShaftsSpillOverWhatStandsBesideTheSun) {
    camera->clear = ClearMode::Sky;
    System().environment.sunDirection = Normalized(Vec3(0.1f, 0.15f, 1));
    // A black wall over the left half of the view, with the sun just to the right of its edge. Any
    // light on the wall must have been added by the shafts.
    Box({-5, 0, 0}, {10, 20, 0.1f}, Unlit(colors::Black));
    RenderFeature& shafts = *UseFeatures(R"({"shafts": {"type": "LightShafts"}})").Find("shafts");

    Draw();
    // The glow fades with distance from the sun, so the point near the edge must be clearly
    // brighter than the far one.
    EXPECT_GT(At({-0.7f, 1.5f, 0}).r, At({-5, -5, 0}).r + 0.08f);
    shafts.active = false;
    Draw();
    EXPECT_EQ(At({-0.7f, 1.5f, 0}).r, 0);
}

TEST_F(Effects, BloomSurroundsOnlyTheBrightestAndObeysTheVolumeMask) {
    Box({-3, 0, 0}, {2, 2, 0.01f}, Unlit(colors::White));
    Box({3, 0, 0}, {2, 2, 0.01f}, Unlit({0.9f, 0.9f, 0.9f}));
    UseVolume().bloom.emplace();
    // A multisampled picture cannot be read as it is; any other is read without a copy.
    for (const AntiAliasing kind : {AntiAliasing::Msaa, AntiAliasing::Fxaa}) {
        System().pipeline->antiAliasing = kind;
        Draw();
        EXPECT_GT(At({-3, 1.1f, 0}).g, 0.05f) << NameOf(kind);
        EXPECT_EQ(At({3, 1.1f, 0}).g, 0) << NameOf(kind);
    }

    // The volume's object was left on layer 0. Leaving out that layer takes the bloom away, though
    // the profile still holds it.
    camera->volumeMask = ~LayerMask::Of(0);
    Draw();
    EXPECT_EQ(At({-3, 1.1f, 0}).g, 0);
}

TEST_F(Effects, DepthOfFieldBlursOnlyTheDistance) {
    Box({0, 0, 1}, {40, 40, 0.01f}, Unlit(colors::Black));
    Box({}, {4, 4, 0.01f}, Unlit(colors::White));
    // The reference points into the profile, so the changes below need no new assignment. At first
    // the blur starts beyond both boxes, and the white square's edge stays hard.
    DepthOfField& effect = UseVolume().depthOfField.emplace(DepthOfField{.start = 20, .end = 30, .radius = 16});
    Draw();
    EXPECT_EQ(GreyShare(), 0);

    effect.start = 2;
    effect.end = 5;
    Draw();
    EXPECT_GT(GreyShare(), 0.02f);
}

TEST_F(Effects, BothKindsOfAntiAliasingSoftenEdges) {
    // The turn of 15 degrees makes the edges cross pixel rows and columns at a slant, where
    // smoothing leaves grey steps.
    Box({}, {6, 6, 0.01f}, Unlit(colors::White)).Object().SetEulerAngles({0, 0, 15});
    for (const AntiAliasing kind : {AntiAliasing::None, AntiAliasing::Fxaa, AntiAliasing::Msaa}) {
        System().pipeline->antiAliasing = kind;
        Draw();
        EXPECT_EQ(GreyShare() > 0.005f, kind != AntiAliasing::None) << NameOf(kind);
        EXPECT_THAT(At({}), Shows(colors::White));
    }
}

TEST_F(Effects, SmoothingSoftensTheSceneButNotAnOverlayDrawnAfterIt) {
    Box({-2.5f, 0, 0}, {3, 3, 0.01f}, Unlit(colors::White)).Object().SetEulerAngles({0, 0, 15});
    Box({2.5f, 0, 0}, {3, 3, 0.01f}, Unlit(Red), 1).Object().SetEulerAngles({0, 0, 15});
    System().pipeline->antiAliasing = AntiAliasing::Fxaa;
    Overlay(1);

    Draw();
    EXPECT_GT(GreyShare(), 0.002f);
    // Blended edges of the red square would have middling red and almost no green. The green limit
    // keeps the softened edges of the white square out of this count.
    EXPECT_EQ(Share([](Color c) { return c.r > 0.1f && c.r < 0.9f && c.g < 0.05f; }), 0);
    EXPECT_THAT(At({-2.5f, 0, 0}), Shows(colors::White));
    EXPECT_THAT(At({2.5f, 0, 0}), Shows(Red));
}

TEST_F(Effects, ATransparentBackgroundSurvivesThemAll) {
    camera->target = std::make_shared<RenderTexture>(IVec2(Side));
    camera->background = colors::White.WithAlpha(0);
    // The material is opaque, so its alpha of 0.5 must not let the white background through: full
    // red is expected.
    Box({}, Vec3(3), Unlit(Red.WithAlpha(0.5f))).SharedMaterial()->SetTransparent(false);
    UseVolume() = {Bloom{}, DepthOfField{}};

    for (const AntiAliasing kind : {AntiAliasing::Fxaa, AntiAliasing::Msaa}) {
        System().pipeline->antiAliasing = kind;
        Draw();
        EXPECT_THAT(At({}), Shows(Red));
        // This point lies outside the box, whose half width is 1.5, so the background has to come
        // through unchanged.
        EXPECT_THAT(At({4, 4, 0}), Shows(camera->background));
    }
}

TEST_F(Effects, TheShippedPipelinesDraw) {
    Sun({45, 0, 0});
    // The two boxes fill the same space on different layers, so the middle is green whichever of
    // them is in front.
    for (const int layer : {11, 18})
        Box({}, Vec3(2), Lit(Green), layer).reflective = true;
    camera->postProcessing = true;
    Volume& volume = SceneObject::Create("Volume").AddComponent<Volume>();

    // The first entry spells out the pair type, because the braced entries after it cannot be
    // deduced by themselves.
    for (const auto& [pipeline, profile] :
         {std::pair("complex", "complex"), {"building", "complex"}, {"window", "unit"}}) {
        System().pipeline = BuiltInAssets().Load<PipelineSettings>(fmt::format("render/pipelines/{}.json", pipeline));
        volume.profile = BuiltInAssets().Load<VolumeProfile>(fmt::format("render/profiles/{}.json", profile));
        Draw();
        EXPECT_GT(At({}).g, 0.8f) << pipeline;
    }
}

}  // namespace
}  // namespace plinth
