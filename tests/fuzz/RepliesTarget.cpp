/*
 * Feeds invented server replies to a running complex. Run parses the input, Pack turns its lists
 * of points back into Base64, and each route that the input names gets a new stage, on which its
 * method decodes the data, builds objects and lets frames pass. The decoding and building happen
 * inside Refusable. One RunningComplex serves successive inputs, so a method that touches more
 * than the stage, as SetSite and BuildInterior do, has to put the scene back before it returns.
 */
#include "danji/DanjiManager.h"
#include "danji/buildings/DanjiDongRenderer.h"
#include "danji/buildings/DanjiRenderer.h"
#include "danji/buildings/units/DanjiHoModel.h"
#include "danji/buildings/units/DanjiHoRenderer.h"
#include "danji/core/LoadedDanji.h"
#include "danji/core/catalogue/DanjiStaticAssets.h"
#include "danji/core/catalogue/GroundAssets.h"
#include "danji/environment/DanjiCullingSystem.h"
#include "danji/environment/facilities/DanjiFacility.h"
#include "danji/environment/facilities/GroundFacilities.h"
#include "danji/environment/ground/GroundDecals.h"
#include "danji/environment/ground/LandFill.h"
#include "danji/environment/surroundings/AreaBuildingSet.h"
#include "danji/scene/DanjiClock.h"
#include "data/loading/DanjiValidator.h"
#include "data/records/BaseResponse.h"
#include "data/records/Danji.h"
#include "data/records/DanjiHoModelData.h"
#include "data/records/RecordJson.h"
#include "engine/system/Base64.h"
#include "engine/util/Finally.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ReplySeeds.h"
#include "tests/fuzz/RunningComplex.h"

// An input is a JSON object with the `data` of replies, by the last word of their route. Where a reply has Base64, it
// may have a list of points. Each is decoded, checked, built into the running scene and taken out again.

namespace plinth::fuzz {
namespace {

using namespace danji;

// Units look for their facades, and decals for their ground, in the frames after they are made.
constexpr int SettlingFrames = 2;

// Walks the whole document and changes it in place. A key that ends in "Base64" holds one list of
// points and becomes one text; one that ends in "Base64s" holds several, so [[[0,0],[1,0]],
// [[2,2]]] becomes a list of two texts. The items of a plain list have their index as key, match
// neither ending and are walked into.
void Pack(Json& json) {
    const auto pack = [](Json& points) {
        // A value that is no list stays as it is, so a text in the input reaches the decoder
        // unchanged.
        if (points.is_array())
            points = EncodeBase64(PackFloats(points));
    };
    for (const auto& [key, value] : json.items()) {
        if (key.ends_with("Base64"))
            pack(value);
        else if (key.ends_with("Base64s"))
            std::ranges::for_each(value, pack);
        else if (value.is_structured())
            Pack(value);
    }
}

// Puts the data back into the envelope of a reply, so that it is read by way of BaseResponse. A
// reply that yields no data makes value() throw.
template <class Record>
Record Decode(const Json& data) {
    return ReadRecord<BaseResponse<Record>>(R"({"data":)" + Expanded(data) + "}").data.value();
}

// For lists whose records need Prepare before they are used; the facilities and buildings below
// rely on it.
template <class Record>
std::vector<Record> DecodePrepared(const Json& data) {
    auto records = Decode<std::vector<Record>>(data);
    for (Record& record : records)
        record.Prepare();
    return records;
}

class RepliesTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override { return ReplySeeds(); }

    void Run(std::string_view input) override {
        Json replies = Json::parse(input, nullptr, false);
        // Broken JSON is discarded rather than thrown, so it lands here too, as do lists and plain
        // values. The raw text then goes to the record reader, which has to cope with it by
        // itself.
        if (!replies.is_object())
            return Refusable([&] { ReadRecord<BaseResponse<DanjiDongHoData>>(input); });

        Pack(replies);
        // The routes run in the order of this table, not of the input. "ho" has no entry of its
        // own: it is read with "dong", and at() throws if it is missing. An input with "ho" alone
        // builds nothing.
        const std::pair<const char*, std::function<void(const Json&)>> routes[] = {
            {"danji", [&](const Json& data) { SetSite(data); }},
            {"dong", [&](const Json& data) { BuildBuilding(data, replies.at("ho")); }},
            {"ground_plan", [&](const Json& data) { BuildInterior(data); }},
            {"around", [&](const Json& data) { BuildSurroundings(data); }},
            {"decal_json", [&](const Json& data) { BuildDecals(data); }},
            {"2dfeature_json", [&](const Json& data) { BuildFacilities(data, Json::array()); }},
            {"3dfeature_json", [&](const Json& data) { BuildFacilities(Json::array(), data); }},
        };
        for (const auto& route : routes) {
            if (replies.contains(route.first)) {
                // A new stage for each route keeps what one of them built out of the next.
                stage = SceneObject::Create("Stage");
                Refusable([&] { route.second(replies[route.first]); });
                DestroyImmediate(stage);
            }
        }
    }

private:
    DanjiManager& Manager() const { return complex.Services().manager; }

    void SetSite(const Json& data) {
        // Made before the decoding, so the clock gets the complex's own site back even when the
        // reply is refused halfway.
        const Finally restore([&] { Manager().Clock().SetSite(complex.Services().danji.Complex().Data.danjiCenter); });
        Manager().Clock().SetSite(Decode<DanjiData>(data).danjiCenter);
        Manager().Clock().SetDefaultDay();
        complex.Frames(1);
    }

    void BuildBuilding(const Json& buildingsData, const Json& unitsData) {
        Danji danji{.Dongs = DecodePrepared<DanjiDongData>(buildingsData)};
        // Only the first building is built. at() throws on an empty list, where front() would be
        // undefined.
        const DanjiDongData& dong = danji.Dongs.at(0);
        danji.DongHoDataSet.Add(dong.meta.bd_id, Decode<DanjiDongHoData>(unitsData));
        DanjiDongHoData& units = *danji.DongHoDataSet.Find(dong.meta.bd_id);
        // The units now live in `danji`, so the changes are made there, through the reference that
        // Find gave, and before the checks for defects look at them.
        for (DanjiHoTransformData& placement : units.transforms)
            placement.NormalizeKey();
        units.building.Prepare();
        // The defects are looked for before anything is built, so a reply with one ends here and
        // leaves the stage empty.
        if (FindBuildingDefect(danji) || FindUnitDefect(danji))
            return;

        // Locals go in reverse order: End runs first, then the stage is destroyed, and last goes
        // `danji`, to which `dong` and `units` refer. Moving these declarations would break that.
        const Finally clear([&] { DestroyImmediate(stage); });
        auto& building = stage->AddComponent<DanjiDongRenderer>(complex.Services(), dong, units, true);
        const Finally end([&] { building.End(); });
        building.outlineHull = LandFillHull(building.GetBoundPoints());
        building.GenerateHullMesh();
        building.LoadHos();
        building.Select();
        complex.Frames(SettlingFrames);

        building.SelectHos();
        building.Do();
        building.LastDo();
        for (const Ref<DanjiHoRenderer>& ho : building.Hos())
            building.CreateSelectedHoRenderer(*ho);
        complex.Frames(1);
        building.Unselect();
    }

    void BuildInterior(const Json& data) {
        // Works on the first building of the running complex instead of the stage, so destroying
        // the stage does not clean up after it.
        DanjiDongRenderer& building = *complex.Services().buildings->Dongs().front();
        building.LoadHos();
        DanjiHoRenderer& ho = *building.Hos().front();
        ho.Object().SetActive(true);

        // Made before Generate, so the model is ended even if the decoding throws. The frame lets
        // the scene run once without it before the next input.
        const Finally end([&] {
            ho.Model().End();
            complex.Frames(1);
        });
        ho.Model().Generate(Decode<std::vector<DanjiHoModelData>>(data));
        ho.Model().ShowHoModel(true);
        // Called for the work it does on the generated windows; the result is not needed.
        ho.GetWorldWindowPoints();
        complex.Frames(1);
    }

    void BuildSurroundings(const Json& data) {
        auto around = Decode<DanjiAroundData>(data);
        around.Prepare();
        // `around` is a named local declared first, so it outlives the set that is made from it,
        // also during the frame below.
        AreaBuildingSet buildings(*stage, around,
                                  complex.Services().danji.StaticAssets().ground->DanjiAreaBuildingMaterial);
        complex.Frames(1);
    }

    void BuildDecals(const Json& data) {
        const GroundDecals decals(*stage, Decode<DanjiDecalData>(data), complex.Services().danji.Complex().DecalMask,
                                  *complex.Services().danji.StaticAssets().ground, Seasons::여름);
        complex.Frames(SettlingFrames);
    }

    // Serves both facility routes; the caller passes an empty list for the kind that the route
    // does not have.
    void BuildFacilities(const Json& flatData, const Json& buildingsData) {
        // Declared ahead of the facilities, so that it is destroyed after them: their context is
        // made with it.
        DanjiCullingSystem culling;
        const FacilityContext context{*complex.Services().danji.StaticAssets().facilities, culling};
        GroundFacilities facilities(*stage, DecodePrepared<DanjiFacilityData>(buildingsData), context);
        facilities.GenerateFacilities(DecodePrepared<DanjiFacilityData>(flatData), context);
        complex.Frames(SettlingFrames);
        culling.Tick(complex.Services());
        facilities.Follow(*complex.Services().mainCamera, DanjiCameraState::DanjiView, {});
    }

    // Launched once, with the target. The stage is declared after it and so goes first.
    RunningComplex complex;
    Ref<SceneObject> stage;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRepliesTarget() {
    return std::make_unique<RepliesTarget>();
}

}  // namespace plinth::fuzz
