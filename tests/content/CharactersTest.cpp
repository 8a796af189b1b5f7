/*
 * Writes the characters into a bundle in memory and checks them both as files and as live objects.
 * The first test reads each model and drives its animator through its states, the second samples
 * the walking and running clips to see that feet do not slide, and the third draws all characters
 * in a row and compares their colours. The fixture copies the bundle's files into the memory
 * source, from which Make instantiates templates by path.
 */
#include "content/characters/Characters.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Json.h"
#include "engine/geometry/Gltf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PipelineSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/system/Files.h"
#include "engine/system/Screen.h"
#include "tests/support/EngineTest.h"

namespace plinth::content {
namespace {

using testing::Contains;

// HeadlessContext is the first base, so it is constructed before EngineTest and destroyed after
// it.
class Characters : private HeadlessContext, public EngineTest {
protected:
    Characters() {
        files = WriteCharacters(bundle);
        // Must come before the first Make, which looks templates up in this source.
        Service<MemorySource>().files.insert(bundle.Files().begin(), bundle.Files().end());
    }

    SceneObject& Make(const std::string& path) { return Instantiate(Service<MemorySource>().Template(path)); }

    /// With PLINTH_PICTURES set to a folder, the picture is also left there to look at.
    Image Capture(const std::string& name) {
        // Frames run first so that the picture shows what the test has just changed.
        RunFrames();
        Image picture = Service<RenderSystem>().Capture();
        if (const char* folder = std::getenv("PLINTH_PICTURES"))
            WriteFileAtomically(fmt::format("{}/characters-{}.png", folder, name), picture.EncodePng());
        return picture;
    }

    BundleWriter bundle;
    CharacterFiles files;
};

TEST_F(Characters, AreOneSkinnedMeshEachWithTheClipsStatesAndPartsOfAnAvatar) {
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GE(files.templates.size(), 4u);
    for (const std::string& path : files.templates) {
        const Json description = Json::parse(bundle.Files().at(path));
        const std::string model = description["Animator"]["skeleton"];
        const GltfModel read = ReadGltfModel(bundle.Files().at(model));
        // These three stop the test rather than go on, since the lines after them index the first
        // mesh and dereference the skeleton.
        ASSERT_EQ(read.meshes.size(), 1u) << path;
        ASSERT_TRUE(read.meshes[0]->GetSkin()) << path;
        ASSERT_TRUE(read.skeleton) << path;
        EXPECT_GE(read.skeleton->bones.size(), 15u) << path;
        EXPECT_LE(read.skeleton->bones.size(), 20u) << path;
        for (const char* clip : {"Idle", "Walk", "Run", "Talk"})
            EXPECT_TRUE(read.skeleton->FindClip(clip)) << path << " " << clip;
        for (const char* collider : {"BoxCollider", "CapsuleCollider", "MeshCollider"})
            EXPECT_FALSE(description.contains(collider)) << path;

        SceneObject& character = Make(path);
        Animator& animator = character.Require<Animator>();
        EXPECT_TRUE(character.FindChild("shadowplane")) << path;
        RunFrames();
        EXPECT_TRUE(animator.IsIn("Idle")) << path;

        std::vector<std::string> heard;
        animator.OnEvent.Add([&](const std::string& text) { heard.push_back(text); });
        // Both speeds lead to the same Move state, so the sound is what tells walking from
        // running. Two seconds leave time for the clip to raise its event.
        for (const auto& [speed, sound] : {std::pair(0.75f, "walksound"), std::pair(1.f, "runsound")}) {
            // Otherwise a sound heard at the speed before could satisfy this one.
            heard.clear();
            animator.SetFloat("Speed", speed);
            RunSeconds(2);
            EXPECT_TRUE(animator.IsIn("Move")) << path;
            EXPECT_THAT(heard, Contains(sound)) << path;
        }
        animator.SetFloat("Speed", 0);
        // Gives the animator time to leave Move before the trigger is set.
        RunSeconds(0.5);
        animator.SetTrigger("Talk");
        RunFrames(2);
        EXPECT_TRUE(animator.IsIn("Talk")) << path;
        // Destroyed within this pass of the loop, because the listener added above refers to
        // `heard`, which ends with it.
        DestroyImmediate(character);
    }
}

// Whatever the stride, a foot on the ground goes back exactly as fast as the avatar goes forward.
TEST_F(Characters, KeepTheirFeetPlantedAtTheSpeedsOfTheirClips) {
    for (const std::string& path : files.templates) {
        const Json description = Json::parse(bundle.Files().at(path));
        const GltfModel read = ReadGltfModel(bundle.Files().at(description["Animator"]["skeleton"].get<std::string>()));
        const Skeleton& skeleton = *read.skeleton;

        for (const auto& [clipName, speed] : {std::pair("Walk", 1.5f), std::pair("Run", 2.f)}) {
            const SkeletalClip& clip = *skeleton.FindClip(clipName);
            for (const char* footName : {"Foot.L", "Foot.R"}) {
                const int foot = skeleton.FindBone(footName);
                std::vector<BonePose> pose = skeleton.RestPose();
                std::vector<Mat4> bones(pose.size());
                skeleton.ToModelSpace(pose, bones);
                // The ankle's height in the rest pose stands for the ground. The matrix's fourth
                // column is the bone's place in model space.
                const float ground = bones[foot][3].y;

                // Over two cycles, so that a stance that wraps round is seen whole.
                float grounded = 0;
                std::optional<float> planted;
                constexpr int Steps = 400;
                for (int step = 0; step <= Steps; ++step) {
                    // Takes 200 samples a cycle. The time runs on over both cycles while only the
                    // sampling wraps round, so the distance walked does not jump back where the
                    // clip repeats.
                    const float t = 2 * clip.length * float(step) / Steps;
                    pose = skeleton.RestPose();
                    clip.Sample(Repeat(t, clip.length), pose);
                    skeleton.ToModelSpace(pose, bones);
                    const Vec3 ankle = bones[foot][3];
                    if (ankle.y > ground + 0.001f) {
                        // A lifted foot forgets where it stood, so each stance is measured from
                        // its own landing.
                        planted.reset();
                        continue;
                    }
                    grounded += 1.f / Steps;
                    // Adds the way the avatar has gone to the ankle's place in the model. At 1.5 a
                    // foot on the ground must go back 0.15 in a tenth of a second for the sum to
                    // stay the same.
                    const float inWorld = ankle.z + speed * t;
                    if (!planted)
                        planted = inWorld;
                    EXPECT_NEAR(inWorld, *planted, 0.01f) << path << " " << clipName << " " << footName << " " << t;
                }
                // A foot that never came down would pass the check above unseen, so it must be on
                // the ground in over a quarter of the samples.
                EXPECT_GT(grounded, 0.25f) << path << " " << clipName << " " << footName;
            }
        }
    }
}

TEST_F(Characters, StandApartInTheirOwnColours) {
    drawing = true;
    Screen::Resize({960, 540});
    Service<RenderSystem>().pipeline->antiAliasing = AntiAliasing::None;

    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.clear = ClearMode::Color;
    camera.background = Color::Hex(0xE9E4DC);
    camera.Object().SetPosition({0, 1.2f, -3.6f});
    camera.Object().LookAt({0, 0.75f, 0});
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.Object().SetEulerAngles({50, 30, 0});

    std::vector<Ref<SceneObject>> characters;
    for (std::size_t i = 0; i < files.templates.size(); ++i) {
        SceneObject& character = Make(files.templates[i]);
        // Centres the row on x = 0 with a spacing of 1.1: four characters stand at -1.65, -0.55,
        // 0.55 and 1.65.
        character.SetPosition({(float(i) - float(files.templates.size() - 1) / 2) * 1.1f, 0, 0});
        // Turned round to face the camera, which looks at them from negative z.
        character.SetEulerAngles({0, 180, 0});
        character.Require("shadowplane").SetActive(true);
        characters.push_back(character);
    }
    RunSeconds(1);
    const Image idle = Capture("idle");

    for (const Ref<SceneObject>& character : characters)
        character->Require<Animator>().SetFloat("Speed", 0.75f);
    RunSeconds(1.3);
    const Image walking = Capture("walking");

    // Each column of the picture shows a figure, and its colours are not those of its neighbours.
    for (const Image* picture : {&idle, &walking}) {
        std::vector<Vec3> means;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            // The middle of the figure on the screen; the box searched around it is 50 by 120, or
            // 6000 pixels, of which more than 2000 must belong to the figure.
            const Vec3 seen = camera.WorldToScreen(characters[i]->Position() + Vec3(0, 0.7f, 0));
            Vec3 sum(0);
            int count = 0;
            for (int y = int(seen.y) - 60; y < int(seen.y) + 60; ++y) {
                for (int x = int(seen.x) - 25; x < int(seen.x) + 25; ++x) {
                    const Color color = picture->Pixel(x, y);
                    // This is the camera's background as fractions, 0xE9 being 233 of 255 or about
                    // 0.91. Colours close to it are left out, so that the mean is the figure's
                    // own.
                    if (Length(Vec3(color.r, color.g, color.b) - Vec3(0.91f, 0.89f, 0.86f)) > 0.1f) {
                        sum += Vec3(color.r, color.g, color.b);
                        ++count;
                    }
                }
            }
            EXPECT_GT(count, 2000) << files.templates[i];
            // The check above does not stop the test, so a count of zero can get here and must not
            // divide.
            means.push_back(sum / float(std::max(count, 1)));
        }
        // Only neighbours are compared; characters further apart in the row may look alike.
        for (std::size_t i = 1; i < means.size(); ++i)
            EXPECT_GT(Distance(means[i], means[i - 1]), 0.05f) << files.templates[i];
    }
}

}  // namespace
}  // namespace plinth::content
