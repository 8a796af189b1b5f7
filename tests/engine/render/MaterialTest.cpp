/*
 * Loads materials, textures and a shader from text held in memory, then checks which values win
 * when one file builds on another, what is refused, and how a renderer turns shared materials into
 * its own. The material tests share the engine fixture, which collects the errors that a load
 * survives and hands them over through TakeErrors. The shader test stands apart: it makes its own
 * GL context and frees the GL objects itself.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderSource.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

using namespace testing;
using Materials = EngineTest;

// The derived file is laid over its base: the shader, the blending, _Cutoff and the mask come from
// base.json, while the queue, keyword and colour are its own. The absent texture must cost one
// logged error and its property, not the load.
TEST_F(Materials, LoadOverTheirBaseAndOutliveAMissingTexture) {
    MemorySource source;
    source.files = {
        {"mask.png", Image::Filled(2, 2, colors::White).EncodePng()},
        {"mask.json", R"({"image": "mask.png", "singleChannel": true, "repeat": false})"},
        {"base.json",
         R"({"shader": "unlit", "transparent": true, "properties": {"_Cutoff": 0.25, "_MaskMap": "mask.json"}})"},
        {"a/Glass.json", R"({"base": "base.json", "queue": 2950, "keywords": ["_USEMASK"],
            "properties": {"_BaseColor": "#FF000080", "_BaseMap": "absent.png", "_BaseMap_ST": [2, 3, 0, 0.5]}})"},
    };
    const MaterialPtr glass = source.Load<Material>("a/Glass.json");

    EXPECT_EQ(glass->name, "Glass");
    EXPECT_EQ(glass->Shader(), "unlit");
    EXPECT_EQ(glass->state.blend, Blend::Alpha);
    EXPECT_EQ(glass->queue, 2950);
    EXPECT_EQ(glass->GetFloat("_Cutoff"), 0.25f);
    // The file's colour ends in an alpha of 80, which this text form leaves out, so only red,
    // green and blue are compared.
    EXPECT_EQ(glass->GetColor().ToHex(), "#FF0000");
    // The first two of the four numbers in _BaseMap_ST are the scale, and they count even though
    // _BaseMap itself failed to load.
    EXPECT_EQ(glass->GetTextureScale(), Vec2(2, 3));
    // The mask was encoded from a colour image; singleChannel in mask.json is what brings it down
    // to one channel.
    EXPECT_EQ(glass->GetTexture("_MaskMap")->Pixels().Format(), PixelFormat::R8);
    EXPECT_FALSE(glass->HasProperty(property::BaseMap));
    // The keyword belongs to the derived material, and building that one must not write it into
    // its base.
    EXPECT_FALSE(source.Load<Material>("base.json")->HasKeyword("_USEMASK"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent.png")));
}

TEST_F(Materials, RefuseWhatTheyDoNotUnderstand) {
    // Each text has one flaw: an unknown key, an unknown blend name, a keyword with a line break
    // and code in it, a file that is its own base, and a property of a type that has no meaning
    // here. The self-reference must end in an error, not in endless loading.
    for (const char* text : {R"({"colour": 1})", R"({"blend": "Soft"})", R"({"keywords": ["A\nvoid f() {}"]})",
                             R"({"base": "bad.json"})", R"({"properties": {"_A": true}})"}) {
        MemorySource source;
        source.files["bad.json"] = text;
        EXPECT_THROW(source.Load<Material>("bad.json"), AssetError) << text;
    }
}

TEST_F(Materials, ARenderersOwnIsCopiedOnceAndKeepsTheName) {
    Service<MemorySource>().files["Wall.json"] = "{}";
    MeshRenderer& renderer =
        Spawn(R"({"MeshRenderer": {"materials": ["Wall.json", "absent.json"]}})").Require<MeshRenderer>();
    // Holding this pointer keeps the shared material alive, so the renderer's copy cannot have
    // been given the same address.
    const MaterialPtr shared = renderer.SharedMaterial();
    Material& own = renderer.OwnMaterial();

    EXPECT_NE(&own, shared.get());
    EXPECT_EQ(&own, &renderer.OwnMaterial());
    EXPECT_EQ(own.name, "Wall");
    // An instantiated renderer must not write to the material that the first one owns.
    EXPECT_NE(&own, &Instantiate(renderer).OwnMaterial());
    // Slot 1 names a file that failed to load, so there is nothing to copy and asking for it
    // throws.
    EXPECT_THROW(renderer.OwnMaterial(1), MissingReference);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent.json")));
}

// The null slot is skipped, so three slots give two instances and first[1] belongs to slot 2. The
// second call must return the same pointers and not add a second mark to the names.
TEST_F(Materials, InstancesOfEverySlotAreNamedOnceWithAMark) {
    Service<MemorySource>().files["Leaf.json"] = R"({"shader": "foliage"})";
    Service<MemorySource>().files["Glass_ZZ_A.json"] = "{}";
    MeshRenderer& renderer =
        Spawn(R"({"MeshRenderer": {"materials": ["Leaf.json", null, "Glass_ZZ_A.json"]}})").Require<MeshRenderer>();
    const std::vector<MaterialPtr> first = renderer.InstanceMaterials();
    const std::vector<MaterialPtr> again = renderer.InstanceMaterials();

    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first[0]->name, "Leaf (Instance)");
    EXPECT_EQ(first[1]->name, "Glass_ZZ_A (Instance)");
    // The instance takes the place of the shared material in the slot itself.
    EXPECT_EQ(first[1], renderer.materials[2]);
}

TEST_F(Materials, InstancesAreKeysThatOutliveTheirRenderersAndAreNeverTakenByAnother) {
    Service<MemorySource>().files["Wall.json"] = "{}";
    SceneObject& wall = Spawn(R"({"MeshRenderer": {"materials": ["Wall.json", "Wall.json"]}})");
    std::unordered_map<Ref<Material>, int> tints;
    // Both slots name the same file. If they shared one instance, the second emplace would find
    // its key present and the size would be 1.
    for (const MaterialPtr& own : wall.Require<MeshRenderer>().InstanceMaterials())
        tints.emplace(own.get(), int(tints.size()));
    ASSERT_EQ(tints.size(), 2u);
    for (const MaterialPtr& own : wall.Require<MeshRenderer>().InstanceMaterials())
        EXPECT_TRUE(tints.contains(own.get()));

    // A copy, made even at the address of one gone, is a key of its own.
    const Ref<Material> first = wall.Require<MeshRenderer>().materials[0].get();
    EXPECT_FALSE(tints.contains(wall.Require<MeshRenderer>().materials[0]->Clone().get()));
    DestroyImmediate(wall);
    RunFrames();
    EXPECT_FALSE(first);
    // The reference tests false once its material is gone, yet must still hash and compare as
    // before, or the entry could not be found again.
    EXPECT_TRUE(tints.contains(first));
    // Each material dies at the end of its statement, which leaves the allocator free to hand out
    // the same address again.
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(tints.contains(std::make_shared<Material>().get()));
}

// ShaderHasProperty asks what the shader declares, HasProperty what the material has set: a new
// lit material has _BaseColor in the first sense only. A shader that does not exist declares
// nothing, and asking about it does not throw.
TEST_F(Materials, HaveThePropertiesTheirShaderDeclaresWhetherSetOrNot) {
    const Material lit("lit"), foliage("foliage"), missing("absent");
    EXPECT_TRUE(lit.ShaderHasProperty(property::BaseColor));
    EXPECT_FALSE(lit.HasProperty(property::BaseColor));
    EXPECT_TRUE(lit.ShaderHasProperty("_EmissionColor"));
    EXPECT_TRUE(lit.ShaderHasProperty("_BaseMap_ST"));
    EXPECT_FALSE(lit.ShaderHasProperty(property::ColorDeep));
    EXPECT_TRUE(Material("water").ShaderHasProperty(property::ColorDeep));
    EXPECT_FALSE(Material("water").ShaderHasProperty(property::BaseColor));
    EXPECT_TRUE(foliage.ShaderHasProperty("_SecondColor"));
    EXPECT_FALSE(foliage.ShaderHasProperty("Frame"));
    EXPECT_FALSE(missing.ShaderHasProperty(property::BaseColor));
}

TEST(Shaders, ACompileErrorNamesFileAndLine) {
    const HeadlessContext context;
    const std::map<std::string, std::string> files{
        {"main.glsl", "// First.\n#include \"part.glsl\"\n#include \"part.glsl\"\nvoid main() {}\n"},
        {"part.glsl", "#pragma default _A 1\nuniform float _A;\nfloat F() { return undeclared; }\n"},
    };
    const ShaderSource source("main.glsl", [&](const std::string& path) { return files.at(path); });

    EXPECT_THAT([&] { ShaderProgram(std::make_shared<ShaderSource>(source), {}); },
                ThrowsMessage<GraphicsError>(AllOf(HasSubstr("part.glsl:3"), Not(HasSubstr("redeclared")))));
    // This must run while the context is still in scope, since deleting GL objects needs one.
    GlObject::DeleteAll();
}

}  // namespace
}  // namespace plinth
