/*
 * Turns a request into a reply by trying a table of routes from top to bottom and calling the
 * first whose method and pattern fit. The functions behind the table look up what the path's
 * numbers name and wrap the result, mostly in a JSON envelope. They refuse by throwing, from any
 * depth, and Answer turns the exception into an error reply. Replies that are slow to make are
 * kept in function-local stores, which all threads share for the life of the process.
 */
#include "sample/service/Routes.h"

#include "engine/assets/Json.h"
#include "sample/complexes/Complexes.h"
#include "sample/pictures/Maps.h"
#include "sample/pictures/Photos.h"
#include "sample/replies/BuildingReplies.h"
#include "sample/replies/GroundPlanReply.h"
#include "sample/replies/GroundReplies.h"
#include "sample/replies/MarketReplies.h"
#include "sample/service/Call.h"
#include "sample/service/Sinks.h"
#include "sample/service/StaticFiles.h"
#include "sample/service/Videos.h"

#include <charconv>

namespace plinth::sample {
namespace {

// The first is the fixed width of "decal_image"; the second is what "decal/all" gives when no
// width is asked for.
constexpr int PlainMaskWidth = 2048, FullMaskWidth = 4096;
// The first stands in for a size that the query leaves out; the second is the upper limit of both
// room picture routes.
constexpr int ThumbnailWidth = 256, LargestPhotoWidth = 2048;

// The envelope around most JSON replies. Fault::Break relies on it, since it looks for what it
// spoils under "data".
Reply Success(Json data) {
    return {200, Json{{"success", true}, {"code", 200}, {"data", std::move(data)}}.dump()};
}

Reply Png(const Image& image) {
    return {200, image.EncodePng(), "image/png"};
}

/// Replies that take a while to make, and only ever come out one way, each made once: by what they are made of and a
/// number. Two calls may make the same reply at once; the first to finish keeps it.
class MadeOnce {
public:
    // The key holds the address of the source, not its content, so the source must stay where it
    // is and unchanged as long as the store lives. When `make` throws, nothing is kept and the
    // next call tries again.
    Reply Get(const void* source, int number, const std::function<Reply()>& make) {
        const std::pair key{source, number};
        {
            std::scoped_lock lock(mutex);
            if (const auto kept = made.find(key); kept != made.end())
                return kept->second;
        }
        // Made without the lock, so that a slow reply does not hold up calls for others that are
        // ready.
        Reply reply = make();
        std::scoped_lock lock(mutex);
        // When another thread was faster, try_emplace leaves its entry alone and this reply is
        // dropped. The copy to return is made before the lock is released.
        return made.try_emplace(key, std::move(reply)).first->second;
    }

private:
    std::mutex mutex;
    std::map<std::pair<const void*, int>, Reply> made;
};

/// The largest takes a good part of a second to draw and compress.
Reply Mask(const Grounds& grounds, int width) {
    // One store for both mask routes: grounds asked for at width 2048 through either of them are
    // drawn once.
    static MadeOnce masks;
    return masks.Get(&grounds, width, [&] { return Png(DrawMask(grounds, width)); });
}

/// The town around a complex runs to hundreds of kilobytes.
Reply Surroundings(const Call& call) {
    static MadeOnce towns;
    const int ring = call.Number("distance", 0);
    // Checked before anything is made, so the store gets at most Town::Rings entries for a
    // complex. A bad distance answers 400 even when the complex is unknown too.
    Require(ring >= 0 && ring < Town::Rings, 400);
    const Complex& complex = call.NamedComplex();
    return towns.Get(&complex, ring, [&] { return Success(SurroundingsReply(complex, ring)); });
}

Reply ExtendedMask(const Call& call) {
    const int width = call.Number("width", FullMaskWidth);
    // Only three widths pass, which also limits what the store can hold for one complex. A complex
    // without an extended mask then answers 404, not 400.
    Require(width == 1024 || width == 2048 || width == FullMaskWidth, 400);
    Require(call.NamedComplex().hasExtendedMask);
    return Mask(call.NamedComplex().grounds, width);
}

// An empty list counts as not found and answers 404. For a ground plan this throws inside
// MadeOnce::Get, so the refusal is not kept.
Reply Features(const Json& features) {
    Require(!features.empty());
    return Success(features);
}

// The path has two numbers: in "/apt/plinth/danji/12/dong/3/ho", 12 names the complex and 3, as
// ids[1], the building within it.
Reply Units(const Call& call) {
    return Success(UnitsReply(Found(call.NamedComplex().FindBuilding(call.ids[1]))));
}

/// Laying out a room type's furniture takes milliseconds, which a complex's launch spends on each of its types.
Reply GroundPlan(const Call& call) {
    static MadeOnce plans;
    const Complex& complex = call.NamedComplex();
    const std::vector<RoomType> types = complex.RoomTypes();
    // The iterator points into the local `types`, so the key below uses the type's id and not its
    // address, which would differ from call to call. The lambda may hold references to locals
    // because Get runs it before returning.
    const auto type = std::ranges::find(types, call.ids[1], &RoomType::id);
    Require(complex.hoModelVersion == 2 && type != types.end());
    return plans.Get(&complex, type->id, [&] { return Features(GroundPlanReply(complex, *type)); });
}

// Unknown ids are left out instead of refused, so the reply can be shorter than the request; the
// rest keep the order asked for, repeats included. A body that is not JSON or lacks "itemIds"
// throws and ends as a 400 in Answer.
Reply Listings(const Call& call) {
    const Json body = Json::parse(call.request.body);
    Json listings = Json::array();
    for (int id : body.at("itemIds").get<std::vector<int>>())
        if (const Complex* complex = FindComplex(ids::ComplexOfListing(id)))
            if (const Listing* listing = complex->FindListing(id))
                listings.push_back(ListingReply(*complex, *listing, call.host));
    return Success(std::move(listings));
}

Reply ListingIds(const Call& call) {
    return Success(ListingIdsReply(Found(FindComplex(call.Number("areaDanjiId", 0)))));
}

// The listing's id alone leads to its complex, which is then searched for the listing; a miss at
// either step answers 404.
Reply ListingDetail(const Call& call) {
    const Complex& complex = Found(FindComplex(ids::ComplexOfListing(call.ids[0])));
    return Success(ListingDetailReply(complex, Found(complex.FindListing(call.ids[0])), call.host));
}

// A missing "tranType" is passed on as an empty string, not refused here.
Reply UnitInfo(const Call& call) {
    return Success(UnitInfoReply(call.ComplexOfUnit(), call.NamedHome(), call.request.Field("tranType"), call.host));
}

Reply PartnerAgent(const Call& call) {
    const std::span<const Agent> agents = Agents();
    const auto agent = std::ranges::find(agents, call.ids[0], &Agent::id);
    Require(agent != agents.end());
    return Success(AgentReply(*agent, call.host));
}

Reply RoomPhoto(const Call& call) {
    const int side = call.Number("side", ThumbnailWidth);
    Require(side > 0 && side <= LargestPhotoWidth, 400);
    return {200, DrawLivingRoom(call.ids[0], side).EncodeJpeg(90), "image/jpeg"};
}

/// A picture of the model house's image service: `w` and `h` (which may have decimals) give the size it is fitted
/// into, `q` the quality of a JPEG and `png` a PNG instead; `a` asks to keep the proportions, which it always does.
Reply ModelhousePicture(const Call& call) {
    // Reads one side of the box. An absent or empty field gives 256; otherwise the whole text must
    // be a number, so "300.5" passes and "300px" answers 400.
    const auto length = [&](const std::string& field) {
        const std::string text = call.request.Field(field);
        double value = ThumbnailWidth;
        if (!text.empty()) {
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            Require(error == std::errc() && end == text.data() + text.size(), 400);
        }
        // Written as what must hold, so that "nan", which from_chars accepts, fails both
        // comparisons and is refused as well.
        Require(value >= 1 && value <= LargestPhotoWidth, 400);
        return value;
    };
    // For w=300.7 and h=200.5 the smaller side, 200.5, is cut to 200 pixels. The lower limit of 1
    // in `length` keeps the cut from reaching 0.
    const double width = length("w"), height = length("h");
    // The room's photograph is square; it is made as wide as it may be without being taller than asked.
    const Image picture = DrawLivingRoom(call.ids[0], int(std::min(width, height)));
    if (call.request.Field("png") == "true")
        return Png(picture);
    // A quality out of range is brought to the nearest limit instead of refused: 150 becomes 100
    // and 0 becomes 1.
    return {200, picture.EncodeJpeg(std::clamp(call.Number("q", 90), 1, 100)), "image/jpeg"};
}

/// The inquiry links to the same pages as the list of terms, under another address.
Reply ConsentPage(const Call& call) {
    // "/agree/v2/privacy" becomes "/terms/single/privacy". The cut relies on the route's pattern,
    // which lets only paths with that prefix through.
    return ServePage("/terms/single/" + call.request.path.substr(std::string_view("/agree/v2/").size()));
}

struct Route {
    std::string_view method;
    std::string_view pattern;
    Reply (*answer)(const Call&);
};

// clang-format off
const Route Routes[] = {
    {"GET", "/apt/danji/#", [](auto& call) { return Success(ComplexReply(call.NamedComplex())); }},
    {"GET", "/apt/plinth/danji/#/exist", [](auto& call) { return Success({{"exist", FindComplex(call.ids[0]) != nullptr}}); }},
    {"GET", "/apt/plinth/danji/#/dong", [](auto& call) { return Success(BuildingsReply(call.NamedComplex())); }},
    {"GET", "/apt/plinth/danji/#/dong/#/ho", Units},
    {"GET", "/apt/plinth/danji/#/around", Surroundings},
    {"GET", "/apt/plinth/danji/#/decal_json", [](auto& call) { return Success(DecalReply(call.NamedGrounds())); }},
    {"GET", "/apt/plinth/danji/#/decal_image", [](auto& call) { return Mask(call.NamedGrounds(), PlainMaskWidth); }},
    {"GET", "/apt/plinth/danji/#/decal/all", ExtendedMask},
    {"GET", "/apt/plinth/danji/#/2dfeature_json", [](auto& call) { return Features(FacilitiesReply(call.NamedGrounds())); }},
    {"GET", "/apt/plinth/danji/#/3dfeature_json", [](auto& call) { return Features(AnnexesReply(call.NamedGrounds())); }},
    {"GET", "/apt/plinth/danji/#/room_type/#/ground_plan", GroundPlan},
    {"GET", "/apt/plinth/strings/download", [](auto&) { return ServeStringTable(); }},
    {"POST", "/apt/plinth/danji_error", [](auto&) { return Success(nullptr); }},

    {"GET", "/apt/ho/#", UnitInfo},
    {"GET", "/apt/ho/#/roomtype", [](auto& call) { return Success(RoomTypeReply(call.ComplexOfUnit(), call.NamedHome())); }},
    {"GET", "/apt/items/ids", ListingIds},
    {"POST", "/apt/items", Listings},
    {"GET", "/apt/items/#", ListingDetail},
    {"GET", "/apt/building/#/hestaraprice", [](auto& call) { return Success(MarketPricesReply(call.NamedBuilding())); }},
    {"GET", "/apt/building/#/publicprice", [](auto& call) { return Success(PublicPricesReply(call.NamedBuilding())); }},
    {"GET", "/apt/building/#/presaleprice", [](auto& call) { return Success(PresalePricesReply(call.NamedBuilding())); }},
    {"GET", "/apt/partner-agents/#", PartnerAgent},
    {"GET", "/apt/danjis/#/partners-info", [](auto& call) { return Reply{200, PartnersReply(call.NamedComplex(), call.host).dump()}; }},

    {"GET", "/images/rooms/#.jpg", RoomPhoto},
    {"GET", "/images/modelhouse/#.jpg", ModelhousePicture},
    {"GET", "/images/agents/#.png", [](auto& call) { return Png(DrawPortrait(call.ids[0])); }},
    {"GET", "/assetbundle/*", [](auto& call) { return ServeGenerated(call.request.path); }},
    {"GET", "/custom/*", [](auto& call) { return ServeGenerated(call.request.path); }},
    {"GET", "/modelhouse/*", [](auto& call) { return ServeGenerated(call.request.path); }},
    {"GET", "/videos/#", DescribeVideo},
    {"GET", "/agree/v2/*", ConsentPage},
    {"GET", "/*", [](auto& call) { return ServePage(call.request.path); }},

    {"POST", "/v2/messages", AcceptInquiry},
    {"POST", "/v2/campaign/pre_consulting", AcceptConsultation},
    {"POST", "/webhook", AcceptChatMessage},
    {"POST", "/", AnswerIdentityPool},
    {"POST", "/v1/apps/*", AcceptAnalytics},
    {"POST", "/api/#/envelope/", AcceptErrorReport},
};
// clang-format on

Reply Failure(int status, std::string_view message) {
    // The status is given twice, as the HTTP status and as "code" in the body.
    const Json body{{"success", false}, {"name", "Error"}, {"code", status}, {"message", message}};
    // A parser's message can quote broken UTF-8 from the request. With the default handler dump()
    // would throw on it, here from within a catch block, and the exception would leave Answer.
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

}  // namespace

Reply Answer(const Request& request, std::string_view host) {
    try {
        // The first fit is final: when its function refuses, later routes are not tried.
        for (const Route& route : Routes)
            if (auto ids = route.method == request.method ? MatchPath(route.pattern, request.path) : std::nullopt)
                return route.answer({request, host, std::move(*ids)});
        // Thrown inside the try block so that an unknown path gets the same reply as an unknown
        // id.
        throw Refusal{404};
    } catch (const Refusal& refusal) {
        // Only 404 has a text of its own; every other refusal is reported as a bad request.
        return Failure(refusal.status, refusal.status == 404 ? "찾을 수 없습니다" : "잘못된 요청입니다");
    } catch (const Json::exception& error) {
        // Covers bodies that do not parse as well as missing keys and wrong types. Exceptions of
        // other kinds pass through to the caller.
        return Failure(400, error.what());
    }
}

}  // namespace plinth::sample
