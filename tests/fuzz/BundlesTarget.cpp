/*
 * Feeds asset bundles built from JSON through the loader and then puts what they hold to use in a
 * running engine. Zip turns an input into an archive, mending PNG checksums and GLB lengths on the
 * way, and the seeds go the opposite way, from real pictures and meshes to JSON. One target
 * instantiates a bundle's objects, the other loads its scene; both draw the result and then remove
 * it, because the engine stays up from one input to the next. Refusable swallows ordinary
 * exceptions, so clean-up stands after it.
 */
#include "app/Application.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Image.h"
#include "engine/geometry/Gltf.h"
#include "engine/geometry/Primitives.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/HeadlessContext.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Base64.h"
#include "engine/system/Screen.h"
#include "tests/fuzz/BareEngine.h"
#include "tests/fuzz/FuzzTarget.h"

#include <zlib.h>

// An input is a JSON object of files by path, which is zipped here, so that mutations reach behind the checksums. A
// text is a file's bytes in Base64; a model is its description and its buffer. An input that is a text is a whole zip.

namespace plinth::fuzz {
namespace {

// A GLB header is three 32-bit words (magic, version, total length), and a chunk header two
// (length, type).
constexpr std::size_t GlbHeaderSize = 12, ChunkHeaderSize = 8;

// Gives the low 32 bits in the machine's own byte order. GLB wants little-endian numbers and PNG
// big-endian ones, which is why the PNG code swaps the bytes first.
std::string Word(std::size_t value) {
    const auto word = std::uint32_t(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

// A value that is no text and a text that is not Base64 both throw, which inside Refusable counts
// as a refusal of the input.
std::string Bytes(const Json& base64) {
    return DecodeBase64(base64.get<std::string>()).value();
}

std::string JoinGlb(const Json& model) {
    const auto chunk = [](std::string_view type, std::string content) {
        // Chunks are filled up to a multiple of four, so 5 bytes become (5 + 3) / 4 * 4 = 8. The
        // length written below is taken after this and includes the filling.
        content.resize((content.size() + 3) / 4 * 4, ' ');
        return Word(content.size()).append(type) + content;
    };
    // The length 4 takes in the literal's closing zero, which is the fourth byte of the type.
    const std::string chunks = chunk("JSON", Expanded(model.at("json"))) + chunk({"BIN", 4}, Bytes(model.at("buffer")));
    return "glTF" + Word(2) + Word(GlbHeaderSize + chunks.size()) + chunks;
}

// The reverse of JoinGlb, for a file whose first chunk is the JSON and whose second is the buffer.
// It checks neither, so it is meant for the output of WriteGlb and not for input. Filling at the
// end of the buffer's chunk stays in the result.
Json SplitGlb(std::string_view file) {
    std::uint32_t size;
    std::memcpy(&size, &file[GlbHeaderSize], sizeof size);
    file.remove_prefix(GlbHeaderSize + ChunkHeaderSize);
    return {{"json", Json::parse(file.substr(0, size))}, {"buffer", EncodeBase64(file.substr(size + ChunkHeaderSize))}};
}

// Recomputes the checksum of each chunk, so that a changed picture gets past that check and into
// the decoder. It walks from chunk to chunk by their lengths: after the 8 signature bytes, a first
// chunk with 13 bytes of data puts the next one at 8 + 12 + 13 = 33.
std::string WithPngChecksums(std::string file) {
    constexpr std::size_t SignatureSize = 8, FrameSize = 12;
    for (std::size_t at = SignatureSize; at + FrameSize <= file.size();) {
        std::uint32_t size;
        std::memcpy(&size, &file[at], sizeof size);
        size = __builtin_bswap32(size);
        // Compares with the space that is left instead of adding to the offset. The loop condition
        // has made sure that the subtraction cannot go below zero. A chunk that claims more than
        // there is ends the walk, and the rest of the file stays as given.
        if (size > file.size() - at - FrameSize)
            break;
        // The checksum covers the type and the data but not the length, hence the start at 4 and
        // the 4 extra bytes.
        const uLong sum = crc32(0, reinterpret_cast<const Bytef*>(&file[at + 4]), size + 4);
        file.replace(at + ChunkHeaderSize + size, 4, Word(__builtin_bswap32(sum)));
        at += FrameSize + size;
    }
    return file;
}

std::string Zip(const Json& input) {
    if (input.is_string())
        return Bytes(input);

    // A default manifest, so that an input needs no more than an "a.json". An input with a file of
    // the same name replaces it in the loop below.
    ArchiveFiles files = {{std::string(BundleManifest::FileName), R"({"format": 1, "objects": ["a.json"]})"}};
    for (const auto& [path, content] : input.items()) {
        // Only a text can carry raw bytes, and only a path ending in .png has its checksums
        // mended. An object is taken apart as a model if its path ends in .glb and is written out
        // as JSON otherwise.
        if (content.is_string())
            files[path] = path.ends_with(".png") ? WithPngChecksums(Bytes(content)) : Bytes(content);
        else
            files[path] = path.ends_with(".glb") ? JoinGlb(content) : Expanded(content);
    }
    return WriteArchive(files);
}

Json Textured(const char* path, const std::string& picture) {
    Json files = Json::parse(R"({
        "a.json": {"MeshRenderer": {"mesh": "#box", "materials": ["m.json"]}},
        "m.json": {"properties": {"_BaseMap": "t.json"}},
        "t.json": {"singleChannel": false, "repeat": false, "smooth": true, "mipmaps": true}})");
    files["t.json"]["image"] = path;
    files[path] = EncodeBase64(picture);
    return files;
}

Json Modelled() {
    Json files = Json::parse(R"({
        "manifest.json": {"format": 1, "objects": ["a.json"], "scenes": []},
        "a.json": {"LodGroup": {"levels": [{"screenHeight": 0.01, "renderers": ["b"]}], "forcedLevel": -1}, "children": [
            {"name": "b", "include": "b.json", "with": {"size": 2}, "children": [{"name": "c", "active": true}]}]},
        "b.json": {"parameters": {"size": 1}, "layer": 3, "position": [0, 0, 1], "rotation": [0, 9, 0], "scale": "@size",
            "MeshRenderer": {"mesh": "b.glb#b", "materials": ["m.json"]}, "MeshCollider": {"mesh": "b.glb"},
            "children": [{"name": "c", "Light": {"intensity": 1, "range": 5}}]},
        "m.json": {"base": "n.json", "keywords": ["A"], "queue": 2000, "depthBias": 1, "properties": {"_Cutoff": 0.5}},
        "n.json": {"name": "n", "transparent": false, "properties": {"_BaseColor": "#FF8800"}}})");
    const MeshPtr meshes[] = {std::make_shared<Mesh>(QuadMesh())};
    // Has to match the part after # in "b.glb#b".
    meshes[0]->name = "b";
    files["b.glb"] = SplitGlb(WriteGlb(meshes));
    return files;
}

/// Keeps the fullest use of each component in `json`.
void CollectComponents(const Json& json, std::map<std::string, Json>& uses) {
    // Only names already in `uses` are collected, so the caller has to enter those of interest
    // first. A use must have more fields than the one kept, so the first of equals stays. The
    // search goes on inside components as well, since children and nested objects may hold more.
    for (const auto& [key, value] : json.items()) {
        if (const auto use = uses.find(key);
            use != uses.end() && value.is_object() && value.size() > use->second.size())
            use->second = value;
        if (value.is_structured())
            CollectComponents(value, uses);
    }
}

class BundlesTarget final : public FuzzTarget {
public:
    BundlesTarget() {
        app::RegisterAllComponents();
        Screen::Resize({16, 16});
        SceneObject::Create("Camera").AddComponent<Camera>().Object().SetPosition({0, 0, -5});
    }

    std::vector<std::string> Seeds() override {
        const Image picture = Image::Filled(9, 5, colors::White);
        // The path given to Textured matters, since Zip treats .png and .jpg differently. The last
        // seed is a whole zip as one Base64 text, the other form an input may have.
        std::vector<std::string> seeds = {
            Modelled().dump(),
            Textured("t.png", picture.EncodePng()).dump(),
            Textured("t.jpg", picture.EncodeJpeg()).dump(),
            R"({"a.json": {"Camera": {"targetSize": [8, 8], "fieldOfView": 60, "nearClip": 0.5, "stack": []}}})",
            R"({"a.json": {"LineRenderer": {"materials": ["m.json"], "width": 1, "loop": true, "points": [[0, 0, 0], [1, 1, 0]]}}, "m.json": {}})",
            R"({"a.json": {"DecalProjector": {"material": "m.json", "maxAngle": 80, "offset": 0.1}, "scale": 2, "children": [
                {"MeshRenderer": {"mesh": "#box", "materials": ["m.json"]}, "BoxCollider": {"size": 1}}]}, "m.json": {}})",
            Json(EncodeBase64(Zip({{"a.json", Json::object()}}))).dump(),
        };

        std::map<std::string, Json> uses;
        // Starting from empty objects makes any use with at least one field win.
        for (const std::string& name : Service<ComponentRegistry>().content)
            uses[name] = Json::object();
        for (const auto& file : std::filesystem::recursive_directory_iterator(ShareDirectory() / "plinth/assets/"))
            if (file.path().extension() == ".json")
                CollectComponents(Json::parse(*ReadFile(file)), uses);
        // Each component is tried with its fullest known fields and with none at all, which leaves
        // it to its defaults.
        for (const auto& [name, fields] : uses)
            for (const Json& given : {fields, Json::object()})
                seeds.push_back(Json{{"a.json", {{name, given}}}}.dump());
        return seeds;
    }

    void Run(std::string_view input) override {
        // Declared outside the lambda so that the bundle outlives the frame and the removal of the
        // objects made from it.
        std::optional<AssetBundle> bundle;
        // All instances hang below this one object, so that destroying it removes them even when
        // loading stops halfway.
        const Ref<SceneObject> stage = SceneObject::Create("Stage");
        Refusable([&] {
            for (const Ref<SceneObject>& object : bundle.emplace(Zip(Json::parse(input))).LoadObjects())
                Instantiate(*object).SetParent(stage);
            // Drawing a frame and casting a ray put meshes, materials and colliders to use, which
            // loading alone would not do.
            engine.RunFrame(true);
            Physics::Raycast({{0, 0, -5}, axis::Forward});
        });
        DestroyImmediate(stage);
    }

private:
    // The context comes before the engine, so it is there when the engine starts and goes only
    // after the engine has gone.
    HeadlessContext context;
    BareEngine engine;
};

/// A model house's scene, "s.json", in which the components that only scenes may use are allowed too. It is added to
/// the running scenes as a loaded bundle's scene is, and taken out again.
class BundleScenesTarget final : public FuzzTarget {
public:
    BundleScenesTarget() {
        app::RegisterAllComponents();
        Screen::Resize({16, 16});
    }

    std::vector<std::string> Seeds() override {
        // The last of these names a file that the bundle lacks and also includes itself, so it
        // tries both a missing file and a cycle.
        std::vector<std::string> seeds = {
            InScene(Json::parse(R"({"children": [
                {"name": "NPCSpawnPoints", "children": [{"name": "Guide", "ModelhouseNpc": {"lookTransform": "Look"},
                    "children": [{"name": "Look", "rotation": [0, 90, 0]}]}]},
                {"name": "ModelhousePlayerController", "ModelhousePlayerController": {}},
                {"name": "Door", "ModelhouseSceneControlEvent": {"EventType": "OpenInqurieUI"},
                    "BoxCollider": {"size": 2}, "layer": 29}]})")),
            InScene({{"include", "a.json"}, {"children", Json::array({{{"include", "s.json"}}})}}),
        };
        for (const std::string& name : Service<ComponentRegistry>().installed)
            seeds.push_back(InScene({{name, Json::object()}}));
        return seeds;
    }

    void Run(std::string_view input) override {
        Json files = Json::parse(input, nullptr, false);
        // Broken JSON parses to a discarded value, which is no object either. A whole zip as a
        // text is not accepted here, since the manifest has to be put in below.
        if (!files.is_object())
            return;
        // Overwrites a manifest from the input, so that "s.json" is the scene whatever the input
        // says.
        files[std::string(BundleManifest::FileName)] = {
            {"format", 1}, {"objects", Json::array()}, {"scenes", {"s.json"}}};

        std::optional<AssetBundle> bundle;
        Ref<Scene> scene;
        Refusable([&] {
            const Ref<SceneObject> content = bundle.emplace(Zip(files)).LoadScene("s");
            // The lambda holds its own reference to the content, which therefore lives as long as
            // the definition does.
            Service<Scenes>().Define("s", {[content] { return content; }});
            Task<Ref<Scene>> load = Service<Scenes>().LoadAdditive("s");
            // Loading goes on from frame to frame, and the limit keeps a load that never finishes
            // from holding up the run.
            for (int frame = 0; frame < SceneFrames && !load.IsDone(); ++frame)
                engine.RunFrame(true);
            // Stored before the next frame is drawn, so that the scene can still be unloaded if
            // that frame throws.
            scene = load.Result();
            engine.RunFrame(true);
        });
        Service<Scenes>().Unload(scene);
        engine.RunFrame(false);
    }

private:
    static constexpr int SceneFrames = 3;

    static std::string InScene(Json scene) { return Json{{"s.json", std::move(scene)}}.dump(); }

    HeadlessContext context;
    BareEngine engine;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeBundlesTarget() {
    return std::make_unique<BundlesTarget>();
}

std::unique_ptr<FuzzTarget> MakeBundleScenesTarget() {
    return std::make_unique<BundleScenesTarget>();
}

}  // namespace plinth::fuzz
