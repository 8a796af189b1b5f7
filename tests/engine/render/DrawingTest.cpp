/*
 * Checks what the renderer puts on the screen, by drawing small scenes and reading pixels back. A
 * test places boxes before the fixture's camera, calls `Draw` and looks at `picture` through `At`,
 * at the spot where a world point appears, or through `Share`, the part of all pixels that pass a
 * test. Draw statistics and OpenGL names show what pixels cannot: how things were batched, and
 * when resources are released. `drawing` and the render system's settings decide whether and where
 * frames are drawn.
 */
#include "engine/geometry/Primitives.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LodGroup.h"
#include "engine/render/gl/Gpu.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "tests/engine/render/PictureTest.h"

#include <epoxy/gl.h>

namespace plinth {
namespace {

using namespace testing;
using Drawing = PictureTest;

// Asks OpenGL about each low name, so it needs a current context and counts only programs named
// below 200. Tests compare two counts and do not rely on the number itself.
int LinkedPrograms() {
    int count = 0;
    for (GLuint name = 1; name < 200; ++name)
        count += glIsProgram(name);
    return count;
}

TEST_F(Drawing, PutsThingsWhereTheCameraSaysTheyAre) {
    Box({3, 2, 0}, Vec3(1), Unlit(Red));
    Box({-3, -2, 0}, Vec3(1), Unlit(Green));

    for (const bool orthographic : {false, true}) {
        camera->lens.orthographic = orthographic;
        Draw();
        EXPECT_THAT(At({3, 2, 0}), Shows(Red));
        EXPECT_THAT(At({-3, -2, 0}), Shows(Green));
        // An empty spot mirrored from the red box, which would not be black if an axis were
        // flipped.
        EXPECT_THAT(At({-3, 2, 0}), Shows(colors::Black));
    }
}

TEST_F(Drawing, MasksHideLayersAndOverlaysDrawOnTop) {
    Box({}, Vec3(2), Unlit(Red));
    Box({0, 0, 5}, Vec3(8, 8, 1), Unlit(Green), 1);
    camera->cullingMask = LayerMask::Of(0);
    Draw();
    EXPECT_THAT(At({2, 0, 0}), Shows(colors::Black));

    // The overlay starts from fresh depth, so its green box covers the red one though it stands
    // farther away.
    Camera& overlay = Overlay(1);
    Draw();
    EXPECT_THAT(At({}), Shows(Green));

    // With the first camera's depth kept, the red box hides the middle of the green one.
    overlay.clear = ClearMode::Nothing;
    Draw();
    EXPECT_THAT(At({}), Shows(Red));
    EXPECT_THAT(At({2, 0, 0}), Shows(Green));

    overlay.SetEnabled(false);
    Draw();
    EXPECT_THAT(At({2, 0, 0}), Shows(colors::Black));
}

TEST_F(Drawing, CamerasGoInOrderOfDepth) {
    Box({}, Vec3(6, 6, 1), Unlit(Red));
    Box({0, 0, 5}, Vec3(2), Unlit(Green), 1);
    Camera& second = Overlay(1);
    second.overlay = false;
    // Clears the depth but keeps the colours, so the red of an earlier camera stays around the
    // green.
    second.clear = ClearMode::Depth;

    // Drawn second, green lies over red in spite of its distance. Drawn first, it is painted over
    // by the other camera.
    for (const auto& [depth, middle] : {std::pair(1.f, Green), std::pair(-1.f, Red)}) {
        second.depth = depth;
        Draw();
        EXPECT_THAT(At({}), Shows(middle));
        EXPECT_THAT(At({2, 0, 0}), Shows(Red));
    }
}

TEST_F(Drawing, BlendsFarToNearUnlessQueuesSayOtherwise) {
    const MaterialPtr near = Unlit(Red.WithAlpha(0.5f));
    Box({}, Vec3(1), near);
    Box({0, 0, 3}, Vec3(1), Unlit(Blue.WithAlpha(0.5f)));
    Draw();
    // Blue goes first and gives (0, 0, 0.5); half of that remains under half of red.
    EXPECT_THAT(At({}), Shows(Color{0.5f, 0, 0.25f}));

    // One queue earlier the near box goes first, and blue is blended over it, which also needs the
    // near box to have left no depth.
    --near->queue;
    Draw();
    EXPECT_THAT(At({}), Shows(Color{0.25f, 0, 0.5f}));
}

// Opaque things go near to far, and where they cover the picture several times over, their depth is laid first: not
// that of one which keeps none.
TEST_F(Drawing, AnOpaqueThingThatKeepsNoDepthHidesNothingDrawnAfterIt) {
    const MaterialPtr veil = Unlit(Red);
    // The veil is nearest and drawn first, but the blue wall must still be painted over it. The
    // green wall has to stay hidden behind the blue one.
    veil->state.depthWrite = false;
    Box({}, Vec3(1), veil);
    Box({0, 0, 3}, {40, 40, 1}, Unlit(Blue));
    Box({0, 0, 8}, {200, 200, 1}, Unlit(Green));
    Draw();
    EXPECT_THAT(At({}), Shows(Blue));
    EXPECT_THAT(At({3, 3, 3}), Shows(Blue));
}

TEST_F(Drawing, MirroredObjectsFaceOutward) {
    Sun({0, 0, 0});
    const MaterialPtr white = Lit();
    Box({-2, 0, 0}, {2, 2, 2}, white);
    // A negative scale turns the winding round, so the faces to be culled have to be swapped.
    Box({2, 0, 0}, {-2, 2, 2}, white);
    // Sits inside the mirrored box and would show if that one's near face were culled.
    Box({2, 0, 0}, Vec3(1), Unlit(Red));
    Draw();

    EXPECT_GT(At({-2, 0, -1}).g, 0.9f);
    EXPECT_THAT(At({2, 0, -1}), Shows(At({-2, 0, -1})));
}

TEST_F(Drawing, TellsThreeMillimetresApartAtFourHundredMetres) {
    LookFrom({0, 280, -280});
    camera->lens.fieldOfView = 10;
    // Its top is 3 mm above that of the red box and some 396 m from the eye.
    Box({0, 0.003f, 0}, {300, 1, 300}, Unlit(Green));
    const MaterialPtr later = Unlit(Red);
    // Drawn after the green box, so that red appears wherever the depth cannot tell them apart.
    // Being smaller, it does not stick out at the sides.
    ++later->queue;
    Box({}, {290, 1, 290}, later);

    // A veil right before the camera must neither be cut off nor cost the precision.
    const MaterialPtr veil = Unlit(Blue.WithAlpha(0.5f));
    // Without a depth test the veil covers the whole picture, which is why each pixel is half
    // green and half blue.
    veil->state.depthTest = false;
    Box(camera->ViewportToWorld({0.5f, 0.5f, 2}), Vec3(1), veil);
    Draw();

    EXPECT_EQ(Share([](Color c) { return c.r == 0 && c.g > 0.4f && c.b > 0.4f; }), 1);
}

TEST_F(Drawing, ATargetOfSixteenBitDepthTellsApartWhatAShortRangeHoldsButNotMore) {
    // Two sheets, the later drawn just behind: it must never show through.
    const auto greenShare = [&](DepthFormat depth, Vec3 eye, float gap) {
        SCOPED_TRACE(gap);
        // As the later sheet is behind, any red pixel means that the two depths came out equal or
        // in the wrong order.
        const MaterialPtr later = Unlit(Red);
        ++later->queue;
        MeshRenderer& front = Box({0, gap, 0}, {300, 1, 300}, Unlit(Green));
        MeshRenderer& back = Box({}, {290, 1, 290}, later);
        LookFrom(eye);
        camera->target =
            std::make_shared<RenderTexture>(IVec2(Side), TargetFormat::Color, TextureFilter::Linear, depth);
        Draw();
        // Removed after drawing, so that the next call sees only its own two sheets.
        DestroyImmediate(front.Object());
        DestroyImmediate(back.Object());
        return Share([](Color c) { return c.r == 0 && c.g > 0.9f; });
    };
    camera->lens.fieldOfView = 10;
    camera->lens.farClip = 1000;
    EXPECT_EQ(greenShare(DepthFormat::Depth16, {0, 7, -7}, 0.02f), 1);
    EXPECT_EQ(greenShare(DepthFormat::Depth24Stencil8, {0, 280, -280}, 0.003f), 1);
    // 16 bits must fail where 24 succeed, which shows that the target really has the coarser
    // format.
    EXPECT_LT(greenShare(DepthFormat::Depth16, {0, 280, -280}, 0.003f), 0.9f);
}

TEST_F(Drawing, InstancesEqualThingsAndCullsTheUnseen) {
    const MaterialPtr materials[] = {Unlit(Red), Unlit(Green)};
    for (int i = 0; i < 100; ++i)
        Box({i % 10 - 5, i / 10 - 5, i % 7}, Vec3(0.5f), materials[i % 2]);
    // Behind the camera: it may add neither a draw call nor triangles.
    Box({0, 0, -20}, Vec3(1), Unlit(Blue));
    Draw();

    // One call for each material, however many boxes share it and though their colours alternate.
    EXPECT_EQ(System().Stats().drawCalls, 2);
    EXPECT_EQ(System().Stats().triangles, 100 * 12);
    EXPECT_THAT(At({-5, -5, 0}), Shows(Red));
    EXPECT_THAT(At({4, 4, 1}), Shows(Green));
}

// On this software rasteriser, instances that stay as they were are drawn from copies of their mesh from the second
// frame on. The copies change no pixel, and whatever changes between two still frames shows in the next.
TEST_F(Drawing, InstancesThatStayAsTheyWereDrawTheSameFromCopiesAndShowEveryChange) {
    // One mesh and one material for all boxes, so that they can go out as instances of a single
    // draw.
    const auto mesh = std::make_shared<Mesh>(BoxMesh(Vec3(1)));
    const MaterialPtr red = Unlit(Red);
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 16; ++i) {
        SceneObject& box = SceneObject::Create("Box");
        box.AddComponent<MeshRenderer>(mesh, red);
        box.SetPosition({float(i % 4) * 2 - 3, float(i / 4) * 2 - 3, 0});
        boxes.push_back(&box);
    }
    Draw();
    // Kept from the first frame, before any copies, to compare the second with pixel by pixel.
    const Image instanced = picture;
    EXPECT_EQ(System().Stats().copiedInstances, 0);
    Draw();
    EXPECT_EQ(System().Stats().copiedInstances, 16);
    EXPECT_EQ(picture, instanced);

    // The boxes grow to overlap their neighbours' gaps, but no two faces meet where the cases look.
    const struct {
        const char* change;
        std::function<void()> make;
        Vec3 point;
        Color shown;
    } cases[] = {
        {"a box moves away",
         [&] {
             boxes[0]->SetPosition({0, 20, 0});
         },
         {-3, -3, 0},
         colors::Black},
        {"the mesh grows", [&] { mesh->Transform(TRS({}, {}, Vec3(2.5f))); }, {-2, -2, 0}, Red},
        {"a box turns green",
         [&] { boxes[5]->GetComponent<MeshRenderer>()->SetMaterial(Unlit(Green)); },
         {-1, -1, -1.25f},
         Green},
        {"a box is switched off", [&] { boxes[6]->SetActive(false); }, {1, -1, -1.25f}, colors::Black},
    };
    for (const auto& [change, make, point, shown] : cases) {
        // A still frame first, so that the change hits instances drawn from copies; the check
        // below makes sure of that.
        Draw();
        ASSERT_GT(System().Stats().copiedInstances, 0) << change;
        make();
        Draw();
        EXPECT_THAT(At(point), Shows(shown)) << change;
    }
}

// A software rasteriser is handed a long run of instances in parts, each of which must show.
TEST_F(Drawing, ALongRunOfInstancesIsOneDrawOfWhichAllShow) {
    // Makes 40 * 40 * 2 = 3200 triangles for each quad, 38400 for the twelve.
    constexpr int Cells = 40;
    std::vector<Vec3> positions;
    Indices triangles;
    for (int row = 0; row <= Cells; ++row) {
        for (int column = 0; column <= Cells; ++column)
            positions.push_back(Vec3(column, row, 0) / float(Cells) - Vec3(0.5f, 0.5f, 0));
    }
    for (std::uint32_t row = 0; row < Cells; ++row) {
        for (std::uint32_t column = 0; column < Cells; ++column) {
            // A row holds Cells + 1 vertices, so `high` is the vertex right above `low`. Both
            // triangles are wound to face the camera, towards negative z.
            const std::uint32_t low = row * (Cells + 1) + column, high = low + Cells + 1;
            triangles.insert(triangles.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
    const auto fine = std::make_shared<Mesh>(positions, triangles);
    const MaterialPtr red = Unlit(Red);
    std::vector<Vec3> places;
    for (const float x : {-3.f, -1.f, 1.f, 3.f}) {
        for (const float y : {-2.f, 0.f, 2.f}) {
            SceneObject& quad = SceneObject::Create("Quad");
            quad.AddComponent<MeshRenderer>(fine, red);
            quad.SetPosition(places.emplace_back(x, y, 0));
            quad.SetLocalScale(Vec3(1.5f));
        }
    }
    Draw();

    // However the run is split on its way to the driver, it counts as one draw with each triangle
    // once.
    EXPECT_EQ(System().Stats().drawCalls, 1);
    EXPECT_EQ(System().Stats().triangles, std::int64_t(places.size() * triangles.size() / 3));
    for (const Vec3& place : places)
        EXPECT_THAT(At(place), Shows(Red)) << place.x << ", " << place.y;
}

// On this software rasteriser, walls that cover the picture twice over lay their depth first, and so does a box; a
// thing of many triangles for its size on the screen does not, as laying it would cost more than it could spare.
TEST_F(Drawing, OnASoftwareRasteriserCoarseSolidsLayTheirDepthFirstAndFineOnesDoNot) {
    Box({0, 0, 1}, {40, 40, 0.1f}, Lit());
    Box({0, 0, 3}, {40, 40, 0.1f}, Lit());
    Draw();
    const std::int64_t walls = System().Stats().triangles;
    // Two walls of 12 triangles, each drawn twice: once for depth and once for colour.
    EXPECT_EQ(walls, 2 * 2 * 12);

    // Makes 64 * 64 * 2 = 8192 triangles in a square of 1 m.
    constexpr int Cells = 64;
    std::vector<Vec3> points;
    for (int i = 0; i < Cells * Cells; ++i) {
        const Vec3 corner{float(i % Cells) / Cells, float(i / Cells) / Cells, 0};
        const float step = 1.f / Cells;
        points.insert(points.end(), {corner, corner + Vec3(0, step, 0), corner + Vec3(step, 0, 0)});
        points.insert(points.end(),
                      {corner + Vec3(step, 0, 0), corner + Vec3(0, step, 0), corner + Vec3(step, step, 0)});
    }
    SceneObject::Create("Fine").AddComponent<MeshRenderer>(
        std::make_shared<Mesh>(Mesh::FromTriangleList(std::move(points))), Lit());
    Draw();
    // Its triangles are counted once, so no depth pass was made for it.
    EXPECT_EQ(System().Stats().triangles - walls, 2 * Cells * Cells);

    Box({-3, 0, 0}, Vec3(1), Lit());
    Draw();
    // The small box adds its 12 triangles twice, although the fine mesh in the same scene still
    // goes without.
    EXPECT_EQ(System().Stats().triangles - walls, 2 * Cells * Cells + 2 * 12);
}

TEST_F(Drawing, FollowsChangesToTexturesTilingAndMeshes) {
    Image image = Image::Filled(2, 2, Red);
    // Row 0 is the bottom one, so this is the lower right quarter of the quad, around (2, -2).
    image.SetPixel(1, 0, Green);
    const auto texture = std::make_shared<Texture>(image, Sampling{.filter = TextureFilter::Nearest, .mipmaps = false});
    MeshRenderer& quad = Box({}, Vec3(8), Unlit(colors::White));
    // A mesh of its own, as the test edits it in place further down.
    quad.mesh = std::make_shared<Mesh>(QuadMesh());
    quad.SharedMaterial()->SetTexture(property::BaseMap, texture);
    Draw();
    EXPECT_THAT(At({2, -2, 0}), Shows(Green));

    // Pixels keep their coordinates in the whole image: row 1 is edited as row 1, though it is the
    // only one opened.
    texture->EditRows(1, 1).SetPixel(0, 1, Blue);
    // Half the texture is one of its two pixels, so the blue one from the upper left now shows on
    // the upper right.
    quad.SharedMaterial()->SetTextureOffset(property::BaseMap, {0.5f, 0});
    // Shrinks the quad from 8 to 6 across, which leaves x = 3.5 uncovered.
    quad.mesh->Transform(TRS({}, {}, Vec3(0.75f)));
    Draw();
    EXPECT_THAT(At({2, 2, 0}), Shows(Blue));
    EXPECT_THAT(At({3.5f, 0, 0}), Shows(colors::Black));
}

TEST_F(Drawing, DestroyedMaterialsAndTexturesReadAsNoneWhileTheirHoldersStay) {
    const auto texture =
        std::make_shared<Texture>(Image::Filled(2, 2, Green), Sampling{.filter = TextureFilter::Nearest});
    MeshRenderer& pictured = Box({3, 0, 0}, Vec3(2), Unlit(colors::White));
    pictured.SharedMaterial()->SetTexture(property::BaseMap, texture);
    MeshRenderer& plain = Box({-3, 0, 0}, Vec3(2), Unlit(Red));
    // These references do not own. They must turn empty on `Destroy`, although shared pointers
    // still keep the objects themselves.
    const Ref<Texture> held = texture.get();
    const Ref<Material> material = plain.SharedMaterial().get();
    Draw();
    EXPECT_THAT(At({3, 0, 0}), Shows(Green));

    texture->Destroy();
    plain.SharedMaterial()->Destroy();
    Draw();
    // Without its texture the material shows its own colour; without a material nothing is drawn.
    EXPECT_THAT(At({3, 0, 0}), Shows(colors::White));
    EXPECT_THAT(At({-3, 0, 0}), Shows(colors::Black));
    EXPECT_FALSE(pictured.SharedMaterial()->GetTexture(property::BaseMap));
    EXPECT_FALSE(held);
    EXPECT_FALSE(material);
    EXPECT_THROW(*held, MissingReference);
}

TEST_F(Drawing, TheMipLimitDropsDetail) {
    Image stripes(Side, Side);
    // Stripes one pixel wide: each smaller level averages black and white to an even grey.
    for (int i = 0; i < Side * Side; ++i)
        stripes.SetPixel(i % Side, i / Side, i % 2 ? colors::White : colors::Black);
    MeshRenderer& wall = Box({}, {100, 100, 1}, Unlit(colors::White));
    wall.SharedMaterial()->SetTexture(property::BaseMap, std::make_shared<Texture>(stripes));
    const auto isGrey = [](Color c) { return std::abs(c.r - 0.5f) < 0.02f; };

    Draw();
    EXPECT_LT(Share(isGrey), 0.2f);
    // Leaves out the largest level, the only one that still holds the stripes.
    Service<Gpu>().mipLimit = 1;
    Draw();
    EXPECT_EQ(Share(isGrey), 1);
}

TEST_F(Drawing, AFileGivesUpItsPixelsAndIsDecodedAgainWhenNeeded) {
    // A mask decoded elsewhere must come back in its own format, which shaders read as (r, 0, 0, 1).
    Image white(5, 3, PixelFormat::R8);
    std::ranges::fill(white.Bytes(), 255);
    const std::string mask = white.EncodePng();
    // Three ways in: decoded from a file, given as pixels along with their file, and given as a
    // file with only size and format known. The last has no pixels until it is drawn.
    const std::tuple<TexturePtr, Color, float> cases[] = {
        {Texture::Decode(Image::Filled(5, 3, Green).EncodePng(), PixelFormat::RGBA8, {}), Green, -3},
        {Texture::Decoded(Image::Decode(mask, PixelFormat::R8), mask, {}), Red, 3},
        {Texture::Encoded(Image::Filled(5, 3, Blue).EncodeJpeg(95), {5, 3}, PixelFormat::RGBA8, {}), Blue, 0},
    };
    EXPECT_TRUE(std::get<0>(cases[2])->Pixels().Empty());
    EXPECT_EQ(std::get<0>(cases[2])->Size(), IVec2(5, 3));
    for (const auto& [texture, color, x] : cases)
        Box({x, 0, 0}, Vec3(2), Unlit(colors::White)).SharedMaterial()->SetTexture(property::BaseMap, texture);

    // By the second round the pixels have been given up, so drawing with another limit has to
    // fetch them from the file again.
    for (const int mipLimit : {0, 1}) {
        Service<Gpu>().mipLimit = mipLimit;
        Draw();
        for (const auto& [texture, color, x] : cases) {
            // The mask is full in its one channel and reads as (1, 0, 0, 1), so white paint shows
            // red.
            EXPECT_THAT(At({x, 0, 0}), Shows(color));
            EXPECT_TRUE(texture->Pixels().Empty());
        }
    }
}

TEST_F(Drawing, APictureFreedUntilNeededIsDecodedAgainAheadOfItsDrawingOrForIt) {
    // Each round starts from a new texture, since one already sent would not need its pixels
    // again.
    for (const bool ahead : {true, false}) {
        const TexturePtr texture = Texture::Decode(Image::Filled(5, 3, Green).EncodePng(), PixelFormat::RGBA8, {});
        texture->FreePixels();
        EXPECT_TRUE(texture->Pixels().Empty());
        if (ahead) {
            // Decoding ahead brings the pixels back without a draw; the frame after `SendAhead`
            // passes them on and drops them, though nothing shows the picture yet.
            Await(Texture::DecodeAhead(texture));
            EXPECT_EQ(texture->Pixels().Size(), IVec2(5, 3));
            System().SendAhead(texture);
            Draw();
            EXPECT_TRUE(texture->Pixels().Empty()) << "sent before anything draws it";
        }

        MeshRenderer& box = Box({}, Vec3(2), Unlit(colors::White));
        box.SharedMaterial()->SetTexture(property::BaseMap, texture);
        Draw();
        EXPECT_THAT(At({}), Shows(Green));
        EXPECT_TRUE(texture->Pixels().Empty());
        // Otherwise the box of this round would still stand in the picture of the next.
        DestroyImmediate(box.Object());
    }
}

// Sent again from its file, a band of rows at a time, a picture of odd size shows just as it did from its pixels, down
// to its smallest levels.
TEST_F(Drawing, APictureStreamedFromItsFileShowsAsItsPixelsDid) {
    Image pattern(131, 67);
    // The channels repeat every 31, 17 and 5 steps, so a band put in the wrong place changes the
    // picture.
    for (int y = 0; y < pattern.Height(); ++y)
        for (int x = 0; x < pattern.Width(); ++x)
            pattern.SetPixel(x, y, {float(x * 7 % 31) / 30, float(y * 13 % 17) / 16, float((x + y) % 5) / 4});
    const std::string file = pattern.EncodePng();
    const TexturePtr texture = Texture::Decoded(Image::Decode(file), file, {});
    // Three sizes on the screen, so that large and small levels are all compared.
    for (const auto& [x, size] : {std::pair(-2.f, 3.f), std::pair(1.f, 0.4f), std::pair(2.f, 0.1f)})
        Box({x, 0, 0}, Vec3(size), Unlit(colors::White)).SharedMaterial()->SetTexture(property::BaseMap, texture);

    Draw();
    const Image fromPixels = System().Capture();
    // Drops what was sent, so the next frame has to stream it from the file.
    texture->Unload();
    Draw();
    EXPECT_TRUE(texture->Pixels().Empty());
    EXPECT_EQ(System().Capture(), fromPixels);
}

TEST_F(Drawing, MaskedLayersShowTheirOwnBandOfAGlobalTexture) {
    // The mask reads 0, 0.5 and 1 from left to right across the box.
    Image ramp(3, 1, PixelFormat::R8);
    ramp.SetPixel(1, 0, {0.5f});
    ramp.SetPixel(2, 0, {1});
    System().SetGlobalTexture("_MaskMap", std::make_shared<Texture>(ramp, Sampling::Flat()));
    // The bands are 0.3 to 0.7 and 0.7 to 1.1. The middle value falls in the first, 1 in the
    // second and 0 in neither, so the left stays black.
    for (const auto& [color, low] : {std::pair(Red, 0.3f), std::pair(Green, 0.7f)}) {
        const MaterialPtr paint = Unlit(color);
        paint->SetTransparent(true);
        paint->SetKeyword("_USEMASK", true);
        paint->SetVector("_MaskRange", {low, low + 0.4f, 0.01f, 0});
        Box({}, {9, 9, 0.01f}, paint);
    }
    Draw();

    EXPECT_THAT(At({-3, 0, 0}), Shows(colors::Black));
    EXPECT_THAT(At({0, 0, 0}), Shows(Red));
    EXPECT_THAT(At({3, 0, 0}), Shows(Green));
}

TEST_F(Drawing, LinesFollowTheirObject) {
    LineRenderer& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    line.SetMaterial(Unlit(Red));
    line.points = {{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}};
    line.width = 0.4f;
    // Drawn once before the scale changes, so that points kept from this frame would be noticed.
    Draw();

    line.Object().SetLocalScale(Vec3(4));
    Draw();
    EXPECT_THAT(At({-3, 0, 0}), Shows(Red));
    EXPECT_THAT(At({0, 3, 0}), Shows(Red));
    // The width does not grow with the object: at 0.4 the line ends 0.2 above its middle, but
    // scaled by 4 it would cover this point.
    EXPECT_THAT(At({-2, 0.5f, 0}), Shows(colors::Black));
}

TEST_F(Drawing, DetailFollowsSizeBiasAndForcedLevel) {
    LodGroup& group = SceneObject::Create("Tree").AddComponent<LodGroup>();
    group.levels = {{0.3f, {Box({}, Vec3(2), Unlit(Red))}}, {0.1f, {Box({}, Vec3(2), Unlit(Green))}}};

    // The tree must fall between 0.1 and 0.3 of the view at bias 1, pass 0.3 when doubled and drop
    // below 0.1 when halved. A forced level shows even where the tree would be gone, and one past
    // the end shows the last.
    const std::tuple<float, int, Color> cases[] = {
        {1, LodGroup::Automatic, Green},
        {2, LodGroup::Automatic, Red},
        {0.5f, LodGroup::Automatic, colors::Black},
        {0.5f, 0, Red},
        {2, 4, Green},
    };
    for (const auto& [bias, forced, shown] : cases) {
        System().lodBias = bias;
        group.forcedLevel = forced;
        Draw();
        EXPECT_THAT(At({}), Shows(shown)) << bias << " " << forced;
    }
}

TEST_F(Drawing, ATargetKeepsItsPictureWhileTheScreenIsSkipped) {
    Box({}, Vec3(2), Unlit(Red));
    camera->target = std::make_shared<RenderTexture>(IVec2(64, 32));
    // From here on only targets are drawn, not the screen.
    System().drawing = RenderSystem::Drawing::Textures;
    RunFrames();
    camera->SetEnabled(false);
    // Nearer than the red box, so it would cover it if the target were drawn once more.
    Box({0, 0, -3}, Vec3(2), Unlit(Green));
    Draw();

    EXPECT_EQ(picture.Size(), IVec2(64, 32));
    EXPECT_THAT(At({}), Shows(Red));
}

TEST_F(Drawing, ACaptureDrawsASkippedFrameAtTheNewSize) {
    Draw();
    // Frames are now skipped, so the capture cannot use a finished one and must draw the scene at
    // 40 by 60 itself.
    drawing = false;
    Screen::Resize({40, 60});
    Box({}, Vec3(2), Unlit(Red));
    Draw();

    EXPECT_EQ(picture.Size(), IVec2(40, 60));
    EXPECT_THAT(At({}), Shows(Red));
}

TEST_F(Drawing, WhatAListenerDoesJustBeforeShowsInTheSameFrame) {
    MeshRenderer& box = Box({}, Vec3(2), Unlit(Red));
    // Runs within the frame, so positions have to be read after the listeners and not before.
    camera->beforeDrawing.Add([&] { box.Object().SetPosition({3, 0, 0}); });
    Draw();

    EXPECT_THAT(At({3, 0, 0}), Shows(Red));
}

TEST_F(Drawing, BlitsAMaterialIntoATexture) {
    Material tinted("passes/copy");
    tinted.SetColor("tint", Blue);
    RenderTexture target({4, 4});
    System().Blit(tinted, target);

    // The far corner, which shows that the pass covers the whole target.
    EXPECT_THAT(System().Capture(target).Pixel(3, 3), Shows(Blue));
}

TEST_F(Drawing, BadInputIsLoggedOnceAndTheRestIsDrawn) {
    // Four faults: a shader that does not exist, a position that is not a number, no material and
    // an empty mesh. The first two count as errors, the others as warnings.
    Box({-3, 0, 0}, Vec3(1), std::make_shared<Material>("absent"));
    Box({NAN, 0, 0}, Vec3(1), Lit());
    Box({3, 0, 0}, Vec3(1), nullptr);
    Box({0, 3, 0}, Vec3(1), Lit()).mesh = std::make_shared<Mesh>();
    Box({}, Vec3(1), Unlit(Green));
    Sun({45, 0, 0});
    // Shared with the listener, which is not removed here and so must own what it writes to.
    const auto warnings = std::make_shared<std::vector<std::string>>();
    Log::Written().Add([warnings](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning)
            warnings->emplace_back(text);
    });
    Draw();
    // A second frame meets the same faults again and must add no message.
    Draw();

    EXPECT_THAT(At({}), Shows(Green));
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(HasSubstr("absent.glsl"), HasSubstr("not finite")));
    EXPECT_THAT(*warnings, UnorderedElementsAre(HasSubstr("no material"), HasSubstr("mesh is empty")));
}

TEST_F(Drawing, TheEngineTakesItsGlObjectsWithItAndAssetsServeTheNext) {
    const MaterialPtr material = Unlit(colors::White);
    material->SetTexture(property::BaseMap, std::make_shared<Texture>(Image::Filled(1, 1, Green)));
    const MeshPtr mesh = Box({}, Vec3(2), material).mesh;
    Draw();

    Restart();
    // After the restart none of the low names may still belong to an object of any kind.
    for (GLuint name = 1; name < 100; ++name) {
        EXPECT_FALSE(glIsTexture(name) || glIsBuffer(name) || glIsProgram(name) || glIsShader(name) ||
                     glIsFramebuffer(name) || glIsRenderbuffer(name) || glIsVertexArray(name))
            << name;
    }

    // The camera went with the old engine. Material, texture and mesh are held by this test and
    // have to be sent to the new context.
    camera = SceneObject::Create("Camera").AddComponent<Camera>();
    LookFrom({0, 0, -10});
    Box({}, Vec3(2), material).mesh = mesh;
    Draw();
    EXPECT_THAT(At({}), Shows(Green));
}

TEST_F(Drawing, KeywordsThatAShaderNeverNamesShareOneProgram) {
    Gpu& gpu = Service<Gpu>();
    const Gpu::Scope scope(gpu);
    // The unlit shader does not use shadows or lamps, so both sets give it the same program, while
    // the lit one needs two.
    const std::vector<std::string> plain{"OPAQUE"}, shadowed{"SHADOWS", "LAMPS 8", "OPAQUE"};

    EXPECT_EQ(gpu.Program("unlit", shadowed), gpu.Program("unlit", plain));
    EXPECT_NE(gpu.Program("lit", shadowed), gpu.Program("lit", plain));
    EXPECT_NE(gpu.Program("unlit", std::vector<std::string>{"OPAQUE", "VERTEX_COLORS"}), gpu.Program("unlit", plain));

    // Exemption from occlusion means something only where there is occlusion.
    const std::vector<std::string> exempt{"_OVERRIDESSAO", "OPAQUE"}, occluded{"OCCLUSION", "OPAQUE"},
        occludedExempt{"OCCLUSION", "_OVERRIDESSAO", "OPAQUE"};
    // Without occlusion the exemption is dropped from the set and no extra program is linked; with
    // it, the two differ.
    EXPECT_EQ(gpu.Program("lit", exempt), gpu.Program("lit", plain));
    EXPECT_NE(gpu.Program("lit", occludedExempt), gpu.Program("lit", occluded));
}

// Its uniforms are found and sent again, as the colour here.
TEST_F(Drawing, AProgramLeftUndrawnIsGivenBackAndLinkedAgainWhenNextDrawn) {
    MeshRenderer& box = Box({}, Vec3(2), Unlit(Red));
    Draw();
    const int before = LinkedPrograms();
    // Drawn in the frame just past, the program is still in use and stays.
    EXPECT_EQ(Service<Gpu>().ReleaseProgramsUnusedSince(Time::Frame() - 1), 0u);

    box.SetEnabled(false);
    Draw();
    // Only the box's program goes, as the other programs were used in this very frame.
    EXPECT_EQ(Service<Gpu>().ReleaseProgramsUnusedSince(Time::Frame()), 1u);
    Draw();
    // Counted after another frame, which shows that drawing without the box does not link it
    // again.
    EXPECT_EQ(LinkedPrograms(), before - 1);

    box.SetEnabled(true);
    Draw();
    EXPECT_EQ(LinkedPrograms(), before);
    // A newly linked program starts with its uniforms at zero, so red shows that the colour was
    // sent again and not taken as unchanged.
    EXPECT_THAT(At({}), Shows(Red));
}

// The software driver that tests draw with holds a megabyte or more for each program.
TEST_F(Drawing, AProgramLeftUndrawnForAWhileIsGivenBackByItself) {
    MeshRenderer& box = Box({}, Vec3(2), Unlit(Red));
    Draw();
    const int before = LinkedPrograms();

    box.SetEnabled(false);
    // After 30 frames out of use the program is still there; after 70 it must be gone.
    RunFrames(30);
    EXPECT_EQ(LinkedPrograms(), before) << "out of view for a moment";
    RunFrames(40);
    EXPECT_EQ(LinkedPrograms(), before - 1);

    box.SetEnabled(true);
    Draw();
    EXPECT_EQ(LinkedPrograms(), before);
    EXPECT_THAT(At({}), Shows(Red));
}

TEST_F(Drawing, StorageReplacedWithinAFrameIsGivenBackBeforeTheNewIsMade) {
    const MaterialPtr material = Unlit(colors::White);
    material->SetTexture(property::BaseMap, std::make_shared<Texture>(Image::Filled(64, 64, Red)));
    Box({}, Vec3(2), material);
    Draw();
    // Names below 100 are enough here, as only the difference between two counts matters.
    const auto textureCount = [] {
        int count = 0;
        for (GLuint name = 1; name < 100; ++name)
            count += glIsTexture(name);
        return count;
    };
    const int before = textureCount();

    // A listener runs inside the frame, after what was dropped before it has gone.
    struct Listener : Tracked {
    } listener;
    camera->beforeDrawing.Add(&listener, [&] {
        // Drops the last hold on the red texture in the middle of a frame, when the green one is
        // about to be made.
        material->SetTexture(property::BaseMap, std::make_shared<Texture>(Image::Filled(64, 64, Green)));
    });
    int after = 0;
    // Counted before the frame is over: if the old storage waited for the next frame, there would
    // be one texture more.
    System().drawingEnded.Add(&listener, [&] { after = textureCount(); });
    Draw();
    EXPECT_EQ(after, before);
    EXPECT_THAT(At({}), Shows(Green));
}

using DrawingWithoutContext = EngineTest;

TEST_F(DrawingWithoutContext, IsOneClearError) {
    // Asks for drawing from a fixture that has no context. Three frames give one error between
    // them, and a capture, which cannot return a picture, throws.
    drawing = true;
    RunFrames(3);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no OpenGL ES 3 context")));
    EXPECT_THROW(Service<RenderSystem>().Capture(), GraphicsError);
}

}  // namespace
}  // namespace plinth
