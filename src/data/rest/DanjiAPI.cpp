/*
 * Builds the address of each request about a complex, sends it, and turns the reply into records
 * or textures. Most methods pass a request to `Fetch` or `InTwoSteps`, and those for optional data
 * wrap that in `EmptyIfNotFound`. The coroutines take their strings by value because their frames
 * must own them while suspended. Each reads the base address before its first `co_await`, so a
 * task that is already waiting no longer needs the client; keep that order when changing one.
 */
#include "data/rest/DanjiAPI.h"

#include "data/rest/Exchange.h"
#include "engine/Engine.h"
#include "engine/async/TaskScope.h"
#include "engine/net/Url.h"
#include "engine/render/Texture.h"
#include "framework/net/TextureDownload.h"
#include "framework/util/PathSegment.h"
#include "framework/util/Text.h"

#include <fmt/format.h>

namespace plinth::inline data {
namespace {

using namespace exchange;

constexpr int AroundTimeoutSeconds = 30;

/// Reports outlive the scene that sent them.
struct PendingReports : TaskScope {};

// Only the id is encoded. `rest` goes in as it is, since it may hold slashes and a query: `12` and
// `dong/5/ho` give `plinth/danji/12/dong/5/ho`. Callers must therefore encode any free text they
// put into `rest`.
std::string ComplexPath(std::string_view danjiId, std::string_view rest) {
    return fmt::format("plinth/danji/{}/{}", EncodePathSegment(danjiId), rest);
}

// Begins with `&`, so it must follow a first pair: `domain` and `web` give `&domain=web`. Trimming
// only decides whether the value is blank; a value that is kept is encoded untrimmed.
std::string OptionalPair(std::string_view key, std::string_view value) {
    return Trim(value).empty() ? "" : fmt::format("&{}={}", key, PercentEncode(value));
}

Image Halved(const Image& full) {
    // Integer division drops an odd last row or column: 5 x 3 becomes 2 x 1.
    Image half(full.Width() / 2, full.Height() / 2, PixelFormat::R8);
    // A side of one pixel halves to zero. This has to be caught before the division by the size
    // below.
    if (half.Empty())
        throw ImageError("The mask is too small");

    // Pixel x is sampled at x divided by the half width, without a half-pixel offset: a width of 4
    // reads at 0, 0.25, 0.5 and 0.75.
    const Vec2 step = 1.f / Vec2(half.Size());
    // Rows can run in parallel because each writes only its own pixels and `full` is only read.
    ParallelFor(half.Height(), [&](std::size_t y) {
        for (int x = 0; x < half.Width(); ++x)
            half.SetPixel(x, int(y), full.Sample(Vec2(x, y) * step));
    });
    return half;
}

Task<Image> DownloadMask(std::string url, std::string description, bool timeCheck) {
    // The span lives in this coroutine's frame, so it lasts until the image has arrived. Returning
    // the inner task without awaiting it would end the span at once.
    const auto span = StopWatch::Start("SendWebRequest", std::move(description), !timeCheck);
    co_return co_await DownloadImage(std::move(url), PixelFormat::R8);
}

Task<> Report(WebRequestOperation request) {
    const auto span = StopWatch::Start("PostDanjiError", request.Url(), true);
    co_await request.SendWithRetry();
}

}  // namespace

Task<bool> DanjiAPI::GetPlinthExists(std::string danjiId) const {
    const auto reply = co_await Fetch<BaseResponse<PlinthExistData>>(Get(ComplexPath(danjiId, "exist")));
    // Missing data is an error and not `false`, so that a broken reply is not taken for a complex
    // that does not exist.
    if (!reply.data)
        throw MalformedData("the reply has no data");
    co_return reply.data->exist;
}

ReplyTask<DanjiData> DanjiAPI::GetDanji(std::string danjiId, bool timeCheck) const {
    // This path starts at `danji/`, without the `plinth/` that `ComplexPath` puts in front.
    co_return co_await InTwoSteps<BaseResponse<DanjiData>>(Get("danji/" + EncodePathSegment(danjiId)), Sent::Once,
                                                           timeCheck);
}

ReplyTask<std::vector<DanjiDongData>> DanjiAPI::GetDanjiDong(std::string danjiId, bool timeCheck) const {
    const auto request = Get(ComplexPath(danjiId, "dong"));
    co_return co_await InTwoSteps<BaseResponse<std::vector<DanjiDongData>>>(request, Sent::WithRetry, timeCheck);
}

ReplyTask<DanjiDongHoData> DanjiAPI::GetDanjiDongHo(std::string danjiId, BuildingId buildingId) const {
    const auto request = Get(ComplexPath(danjiId, fmt::format("dong/{}/ho", buildingId)));
    co_return co_await Fetch<BaseResponse<DanjiDongHoData>>(request);
}

ReplyTask<DanjiAroundData> DanjiAPI::GetAround(std::string danjiId, std::string version, std::string domain,
                                               int distance, bool timeCheck) const {
    // `distance` is always present and opens the query, which is what allows the optional pairs to
    // start with `&`. Distance 500, a blank version and domain `web` give
    // `around?distance=500&domain=web`.
    const std::string rest = fmt::format("around?distance={}{}{}", distance, OptionalPair("appVersion", version),
                                         OptionalPair("domain", domain));
    const auto request = Get(ComplexPath(danjiId, rest), AroundTimeoutSeconds);
    co_return co_await InTwoSteps<BaseResponse<DanjiAroundData>>(request, Sent::Once, timeCheck);
}

ReplyTask<DanjiDecalData> DanjiAPI::GetDecal(std::string danjiId, bool timeCheck) const {
    const auto request = Get(ComplexPath(danjiId, "decal_json"));
    co_return co_await InTwoSteps<BaseResponse<DanjiDecalData>>(request, Sent::WithRetry, timeCheck);
}

Task<TexturePtr> DanjiAPI::GetDecalMask(std::string danjiId, bool timeCheck) const {
    Image full = co_await DownloadMask(Address(ComplexPath(danjiId, "decal_image")), {}, timeCheck);

    // Covers both the halving and the making of the texture; the download has its own span in
    // `DownloadMask`.
    const auto span = StopWatch::Start("CreateTexture", {}, !timeCheck);
    // The full image moves into the job, which keeps it alive for as long as the worker needs it.
    // Only the halving goes to the worker; the texture is made after the wait.
    Image half = co_await RunOnWorker([full = std::move(full)] { return Halved(full); });
    co_return std::make_shared<Texture>(std::move(half), Sampling::Flat());
}

Task<TexturePtr> DanjiAPI::GetEnvironmentDecalMask(std::string danjiId, int width, bool timeCheck) const {
    // The full width is asked for by leaving the parameter out; a width of 1024 adds
    // `?width=1024`.
    const std::string query = width == FullMaskWidth ? "" : fmt::format("?width={}", width);
    const std::string url = Address(ComplexPath(danjiId, "decal/all" + query));
    const auto span = StopWatch::Start("SendWebRequest", url, !timeCheck);
    // Nothing reads the mask's pixels, so once drawn it holds only the file.
    co_return co_await EmptyIfNotFound(DownloadTexture(url, PixelFormat::R8, {.wrap = ImageWrap::Clamp}));
}

ReplyTask<std::vector<DanjiFacilityData>> DanjiAPI::Get2DFeature(std::string danjiId, bool timeCheck) const {
    const auto request = Get(ComplexPath(danjiId, "2dfeature_json"));
    co_return co_await EmptyIfNotFound(
        InTwoSteps<BaseResponse<std::vector<DanjiFacilityData>>>(request, Sent::WithRetry, timeCheck));
}

ReplyTask<std::vector<DanjiFacilityData>> DanjiAPI::Get3DFeature(std::string danjiId, bool timeCheck) const {
    const auto request = Get(ComplexPath(danjiId, "3dfeature_json"));
    co_return co_await EmptyIfNotFound(
        InTwoSteps<BaseResponse<std::vector<DanjiFacilityData>>>(request, Sent::WithRetry, timeCheck));
}

ReplyTask<std::vector<DanjiHoModelData>> DanjiAPI::GetDanjiHoModel(std::string danjiId, int roomTypeId, int hoId,
                                                                   bool timeCheck) const {
    // Both ids are integers, so they need no encoding.
    const auto request = Get(ComplexPath(danjiId, fmt::format("room_type/{}/ground_plan?hoId={}", roomTypeId, hoId)));
    co_return co_await EmptyIfNotFound(
        InTwoSteps<BaseResponse<std::vector<DanjiHoModelData>>>(request, Sent::Once, timeCheck));
}

ReplyTask<DanjiHoDetailData> DanjiAPI::GetHoDetailInfo(std::string hoId) const {
    const auto request = Get(fmt::format("ho/{}/roomtype", EncodePathSegment(hoId)));
    const auto span = StopWatch::Start("GetHoDetailInfo", request.Url(), true);
    co_return co_await Fetch<BaseResponse<DanjiHoDetailData>>(request);
}

ReplyTask<DanjiHoInfoData> DanjiAPI::GetHoInfo(std::string hoId, std::string tranType) const {
    // The id is part of the path and `tranType` is a query value, hence the two different
    // encoders.
    const auto request = Get(fmt::format("ho/{}?tranType={}", EncodePathSegment(hoId), PercentEncode(tranType)));
    const auto span = StopWatch::Start("GetHoInfo", request.Url(), true);
    co_return co_await Fetch<BaseResponse<DanjiHoInfoData>>(request);
}

ReplyTask<DanjiPartnerAgent> DanjiAPI::GetPartnerAgent(std::string agentId) const {
    const auto request = Get("partner-agents/" + EncodePathSegment(agentId));
    const auto span = StopWatch::Start("GetPartnerAgent " + request.Url());
    co_return co_await Fetch<BaseResponse<DanjiPartnerAgent>>(request);
}

Task<DanjiPartnersAgentsInfo> DanjiAPI::GetDanjiPartnersAgentsInfo(std::string danjiId, std::string agentSeed) const {
    const auto request =
        Get(fmt::format("danjis/{}/partners-info?seedMaker={}", EncodePathSegment(danjiId), PercentEncode(agentSeed)));
    const auto span = StopWatch::Start("GetDanjiPartnersAgentsInfo " + request.Url(), {}, true);
    // This reply has no envelope, so the caller gets no `success` or `code` to check.
    co_return co_await Fetch<DanjiPartnersAgentsInfo>(request);
}

void DanjiAPI::PostDanjiError(std::string_view danjiId, std::string_view buildingId, std::string_view message) const {
    WebRequestFormBody form;
    form.AddField("areaDanjiId", danjiId).AddField("areaBuildingId", buildingId).AddField("message", message);
    Task<> report = Report(Post("plinth/danji_error").SetBody(form));
    // The scope comes from `Service` and not from this client, so the report is not tied to the
    // client's lifetime. The caller gets no task and cannot wait for the outcome.
    Service<PendingReports>().Run(std::move(report));
}

}  // namespace plinth::inline data
