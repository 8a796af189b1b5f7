/*
 * Downloads what a complex is shown with and writes it into the fetch result. Run sets the order:
 * complex, buildings and listing ids, then facilities, units, listings, surroundings and decal,
 * and last either ground plans or room type bundles. Units need the buildings, and ground plans
 * need the units, because FirstUnits picks from them. Run returns false when a required reply is
 * unsuccessful, while steps wrapped in Dispensable may fail without stopping it. Timed adds its
 * duration to fetchTime; a plain StopWatch span here does not.
 */
#include "data/loading/DanjiDownload.h"

#include "data/loading/DanjiAssetBundleHelper.h"
#include "data/rest/NetworkManager.h"
#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/async/Combinators.h"
#include "engine/util/Finally.h"
#include "framework/diagnostics/StopWatch.h"

namespace plinth::inline data {
namespace {

constexpr bool Traced = true, LogOnly = true;
constexpr std::size_t BundlesAtOnce = 50;

/// For what the complex can be shown without: a failure gives an empty result.
template <class T>
Task<T> Dispensable(Task<T> task) {
    try {
        co_return co_await task;
    } catch (const OperationCancelled&) {
        // Swallowing a cancellation would let the download go on with empty results.
        throw;
    } catch (const std::exception&) {
        co_return T();
    }
}

template <class Record>
std::vector<Record> Prepared(BaseResponse<std::vector<Record>> reply) {
    // A reply without data becomes an empty list, so it does not stop the download.
    if (!reply.HasData())
        return {};
    for (Record& record : *reply.data)
        record.Prepare();
    return std::move(*reply.data);
}

int DecalMaskWidth() {
    constexpr int LargeMemoryMB = 6000, MediumMemoryMB = 3000;
    // With 8000 MB the mask has full width, with 4000 half and with 2000 a quarter; exactly 6000
    // or 3000 counts for the larger size.
    const int memory = Engine::Current().Options().device.memoryMB;
    return DanjiAPI::FullMaskWidth / (memory >= LargeMemoryMB ? 1 : memory >= MediumMemoryMB ? 2 : 4);
}

/// The id of the first unit of each room type, by room type id.
std::unordered_map<int, int> FirstUnits(const Danji& danji) {
    // The first unit met stays: if units 101 and 102 both have room type 7, the map leads from 7
    // to 101.
    std::unordered_map<int, int> first;
    for (const auto& [id, units] : danji.DongHoDataSet)
        for (const DanjiHoData& unit : units.building.hos)
            if (!unit.absent)
                first.try_emplace(unit.meta.룸타입id, unit.meta.ho_id);
    return first;
}

}  // namespace

DanjiDownload::DanjiDownload(const NetworkManager& network, DanjiAssetBundleHelper& bundles,
                             const LaunchOptions& options, DanjiFetcherResult& result, float& fetchTime)
    : network(network),
      bundles(bundles),
      danjiId(options.danjiId),
      app(options.webViewExtraData),
      result(result),
      danji(result.Danji),
      fetchTime(fetchTime) {}

// Takes a function because a task starts at once, and its own spans must open inside this one.
template <class Start>
std::invoke_result_t<Start> DanjiDownload::Timed(const char* spanName, Start start, bool logOnly) {
    auto span = StopWatch::Start(spanName, {}, logOnly);
    // Runs on an exception too, so the time of a failed request is counted.
    const Finally count([&] { fetchTime += span.End(); });
    co_return co_await start();
}

Task<bool> DanjiDownload::Run(CancellationToken token) {
    const DanjiAPI& api = network.DanjiAPI;
    auto complex = co_await Timed("DanjiAPI.GetDanji", [&] { return api.GetDanji(danjiId, Traced); });
    auto buildings = co_await Timed("DanjiAPI.GetDanjiDong", [&] { return api.GetDanjiDong(danjiId, Traced); });
    auto itemIds =
        co_await Timed("DanjiItemAPI.GetItemIds", [&] { return network.DanjiItemAPI.GetItemIds(danjiId, Traced); });
    // An unsuccessful reply ends the run with false, but one that reports success without data
    // throws below. The listing ids are not tested here; without them the listings are skipped.
    if (!complex.success || !buildings.success)
        co_return false;
    if (!complex.data || !buildings.data)
        throw MalformedData("the complex or its buildings came without data");

    // Moved in before the next steps, which read danji and not the replies.
    danji.Data = std::move(*complex.data);
    danji.Dongs = std::move(*buildings.data);
    PrepareBuildings();
    co_await FetchFacilities();
    if (!co_await FetchUnits())
        co_return false;
    if (itemIds.HasData() && !itemIds.data->empty())
        co_await FetchListings(std::move(*itemIds.data));

    co_await Dispensable(FetchSurroundings());
    co_await Dispensable(FetchDecal());
    if (danji.Data.UsesGroundPlans())
        co_await Timed("DanjiFetcher.GetDanjiRoomTypeData_V2", [&] { return FetchGroundPlans(); });
    else
        co_await Timed("DanjiFetcher.GetDanjiRoomTypeAssetBundle", [&] { return FetchRoomTypeBundles(token); });
    co_return true;
}

void DanjiDownload::PrepareBuildings() {
    const auto span = StopWatch::Start("DanjiDongData.Prepare");
    for (DanjiDongData& dong : danji.Dongs)
        dong.Prepare();
}

Task<> DanjiDownload::FetchFacilities() {
    const DanjiAPI& api = network.DanjiAPI;
    danji.FacilityDataSet =
        Prepared(co_await Timed("DanjiAPI.Get2DFeature", [&] { return api.Get2DFeature(danjiId, Traced); }));
    danji.FacilityBuildingDataSet =
        Prepared(co_await Timed("DanjiAPI.Get3DFeature", [&] { return api.Get3DFeature(danjiId, Traced); }));
}

Task<bool> DanjiDownload::FetchUnits() {
    const auto span = StopWatch::Start("DanjiAPI.GetDanjiDongHo");
    // ids[i] names the building of requests[i]. Absent buildings go into neither, so the two stay
    // in step.
    std::vector<BuildingId> ids;
    std::vector<ReplyTask<DanjiDongHoData>> requests;
    for (const DanjiDongData& dong : danji.Dongs) {
        if (dong.absent)
            continue;
        const auto sending = StopWatch::Start("SendWebRequest", std::to_string(dong.meta.bd_id));
        ids.push_back(dong.meta.bd_id);
        requests.push_back(network.DanjiAPI.GetDanjiDongHo(danjiId, dong.meta.bd_id));
    }

    auto replies = co_await Timed(
        "DongHoAPITime", [&] { return WhenAll(std::move(requests)); }, LogOnly);
    // One unsuccessful reply fails the whole step, whereas a successful one without data just
    // leaves its building out.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!replies[i].success)
            co_return false;
        if (replies[i].data)
            danji.DongHoDataSet.Add(ids[i], std::move(*replies[i].data));
    }
    PrepareUnits();
    co_return true;
}

void DanjiDownload::PrepareUnits() {
    // Holds pointers to records inside danji.DongHoDataSet, so the set must not gain or lose
    // entries while the map is in use. It is filled from all buildings before the first
    // PostPrepare, which is given the whole map. For a repeated id the first record stays.
    HoExtraDataById extraData;
    for (const auto& [id, units] : danji.DongHoDataSet)
        for (const DanjiHoExtraData& extra : units.hos)
            extraData.try_emplace(extra.id, &extra);

    for (auto& [id, units] : danji.DongHoDataSet) {
        for (DanjiHoTransformData& placement : units.transforms)
            placement.NormalizeKey();
        units.building.Prepare();
        units.building.PostPrepare(extraData);
    }
}

Task<> DanjiDownload::FetchListings(std::vector<int> ids) {
    const auto span = StopWatch::Start("DanjiItemAPI.PostItemGoods");
    // Moves ids away, so it may be called once, as Timed does.
    const auto request = [&] { return network.DanjiItemAPI.PostItemGoods(std::move(ids), Traced); };
    danji.Items = Prepared(co_await Timed("ItemGoodsAPITime", request, LogOnly));
}

Task<> DanjiDownload::FetchSurroundings() {
    const auto span = StopWatch::Start("DanjiAPI.GetAround");
    const auto request = [&] { return network.DanjiAPI.GetAround(danjiId, app.appVersion, app.theme, 0, Traced); };
    if (auto reply = co_await Timed("GroundAPITime", request, LogOnly); reply.HasData())
        danji.Arounds = co_await std::move(*reply.data).PrepareAsync();
}

Task<> DanjiDownload::FetchDecal() {
    const DanjiAPI& api = network.DanjiAPI;
    const auto decal = co_await Timed("DanjiAPI.GetDecal", [&] { return api.GetDecal(danjiId, Traced); });
    danji.DecalMask = co_await Timed("DanjiAPI.GetEnvironmentDecalMask",
                                     [&] { return api.GetEnvironmentDecalMask(danjiId, DecalMaskWidth(), Traced); });
    if (decal.HasData()) {
        danji.Decal = decal.data;
        // Settled before the fallback below, which fills the same field: true means that the
        // environment mask came.
        danji.Decal->isExtendedDecal = danji.DecalMask != nullptr;
    }
    if (!danji.DecalMask)
        danji.DecalMask = co_await Timed("DanjiAPI.GetDecalMask", [&] { return api.GetDecalMask(danjiId, Traced); });
}

Task<> DanjiDownload::FetchRoomTypeBundles(CancellationToken token) {
    std::vector<Task<TemplateObjects>> batch;
    for (const RoomTypeData& type : danji.Data.roomTypes) {
        // Wrapped one by one, so a failed room type leaves the others of its batch alone.
        batch.push_back(Dispensable(bundles.GetDanjiRoomTypeAssetBundle(danjiId, type.roomTypeId, token)));
        // At most 50 downloads run together: 120 room types go as 50, 50 and 20. The results are
        // dropped here because the manager keeps the objects for TryGetAssets.
        if (batch.size() == BundlesAtOnce)
            co_await WhenAll(std::exchange(batch, {}));
    }
    co_await WhenAll(std::move(batch));
}

Task<> DanjiDownload::FetchGroundPlans() {
    std::unordered_map<int, int> units = FirstUnits(danji);
    std::vector<ReplyTask<std::vector<DanjiHoModelData>>> requests;
    // Extracting takes the unit out of the map, so a room type listed twice is requested once, and
    // one without a unit not at all.
    for (const RoomTypeData& type : danji.Data.roomTypes)
        if (const auto unit = units.extract(type.roomTypeId))
            requests.push_back(Dispensable(network.DanjiAPI.GetDanjiHoModel(danjiId, type.roomTypeId, unit.mapped())));

    for (auto& reply : co_await WhenAll(std::move(requests))) {
        // A failed request leaves an empty reply that does not tell its room type, so the id is
        // read from the records and not from the position.
        if (reply.data && !reply.data->empty()) {
            const int roomTypeId = reply.data->front().RoomTypeId;
            result.HoModelData.try_emplace(roomTypeId, std::move(*reply.data));
        }
    }
}

}  // namespace plinth::inline data
