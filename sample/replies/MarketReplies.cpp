/*
 * Writes listings, unit prices and agents as JSON. A listing knows its unit only by id, so the
 * listing replies first look up the home, which brings building, stack and unit together.
 * TermsJson holds what a listing's detail and a unit's history share, PartnerJson what the two
 * forms of a partner agent share, and PriceList walks a building's units for the three price
 * replies. Callers then add their own keys with update(), which would also overwrite a key of the
 * same name.
 */
#include "sample/replies/MarketReplies.h"

#include "engine/assets/Json.h"
#include "sample/replies/BuildingReplies.h"

namespace plinth::sample {
namespace {

// Used for the public prices, the move-in date and the time of checking alike, so that these stay
// in the same year.
constexpr int PriceYear = 2025;
constexpr const char* Introduction = "이 단지만 십 년째 안내하고 있습니다.";
constexpr const char* ComplexComment = "가운데 정원이 넓고 학교와 공원이 가깝습니다.";
// Read by index: the first also ends a listing's description, the second also serves as its
// move-in memo, so their order matters.
constexpr const char* UnitComments[] = {"해가 오래 드는 집입니다.", "입주일은 편하게 상의해 주세요."};

// An agent without a portrait gives an empty string, not null.
std::string Portrait(const Agent& agent, std::string_view host) {
    return agent.hasPortrait ? fmt::format("{}/images/agents/{}.png", host, agent.id) : "";
}

std::string Thumbnail(const Listing& listing, std::string_view host) {
    // A broken thumbnail gets the same address whatever the listing, while a listing without one
    // gets an empty string.
    switch (listing.thumbnail) {
    case Listing::Thumbnail::Present: return fmt::format("{}/images/rooms/{}.jpg", host, listing.id);
    case Listing::Thumbnail::Broken: return fmt::format("{}/images/missing.jpg", host);
    default: return "";
    }
}

// No exchange has the number 000.
std::string OfficePhone(const Agent& agent) {
    // The id is padded to four digits, so agent 7 gets 02-000-0007. A longer id is not cut but
    // makes the number longer.
    return fmt::format("02-000-{:04}", agent.id);
}

std::string MobilePhone(const Agent& agent) {
    return fmt::format("010-0000-{:04}", agent.id);
}

const char* DirectStatus(const Agent& agent) {
    return agent.direct ? "available" : "unavailable";
}

/// "9억 8500".
std::string AmountText(int amount) {
    // Amounts count in units of 10,000 won, and 10,000 of these make one 억. So 98500 gives "9억
    // 8500", 90000 gives "9억" and 5000 stays "5000". The remainder is not padded: 90500 gives "9억
    // 500".
    constexpr int Eok = 10'000;
    if (amount < Eok)
        return std::to_string(amount);
    return amount % Eok == 0 ? fmt::format("{}억", amount / Eok) : fmt::format("{}억 {}", amount / Eok, amount % Eok);
}

Json ConsultantJson(const Agent& agent, std::string_view host) {
    const std::string portrait = Portrait(agent, host);
    return {{"agentId", agent.id},
            {"agentTitle", agent.office},
            {"agentName", agent.name},
            {"agentTel", OfficePhone(agent)},
            {"agentPhone", MobilePhone(agent)},
            {"agentImage", portrait},
            {"agentIntro", Introduction},
            {"agentHoDetailComment01", UnitComments[0]},
            {"agentHoDetailComment02", UnitComments[1]},
            {"agentHoImageUrl", portrait},
            {"agentDanjiComment", ComplexComment},
            {"agentDanjiImageUrl", portrait},
            {"agentConsultingStatus", agent.status}};
}

/// What a listing's detail and a unit's history have in common.
Json TermsJson(const Listing& listing, const Home& home) {
    constexpr const char* Heights[] = {"저층", "중층", "고층"};
    // Splits the building into low, middle and high thirds. The product must come before the
    // integer division: with 20 floors, floor 7 gives 18 / 20 = 0, floor 8 gives 21 / 20 = 1 and
    // floor 15 gives 42 / 20 = 2. The index stays within the three names as long as the unit's
    // floor lies between 1 and `floors`, which must not be 0.
    const int floors = home.building.Floors();
    return {{"itemId", listing.id},
            {"tranType", listing.tranType},
            {"status", listing.status},
            {"buildingFloor", floors},
            {"groupedItemFloor", Heights[3 * (home.unit.floor - 1) / floors]},
            {"moveinType", "협의"},
            {"moveinMemo", UnitComments[1]},
            {"moveinDate", fmt::format("{}-09-01", PriceYear)},
            {"depositStr", AmountText(listing.deposit)},
            {"rentStr", AmountText(listing.rent)},
            {"description",
             fmt::format("{} 타입, 방 {}개. {}", home.stack.type.name, home.stack.type.bedrooms, UnitComments[0])},
            {"mediationType", "partner"},
            {"checkedAt", fmt::format("{}-06-15T09:00:00.000Z", PriceYear)}};
}

Json HistoryJson(const Listing& listing, const Home& home, std::string_view host) {
    Json item = TermsJson(listing, home);
    // The history names the amounts "itemDeposit" and "itemRent", where the detail reply has
    // "deposit" and "rent". A closed listing repeats the same amounts as those of the completed
    // deal.
    item.update({{"itemDeposit", listing.deposit}, {"itemRent", listing.rent}});
    if (listing.status == "close")
        item.update({{"tranCompleteDeposit", listing.deposit}, {"tranCompleteRent", listing.rent}});
    // Without an agent the value is null, whereas ListingDetailReply gives an empty list.
    return {{"item", std::move(item)}, {"agent", listing.agent ? ConsultantJson(*listing.agent, host) : Json()}};
}

// Units with id 0 or without a price are skipped, and so `entry` may dereference the price
// unchecked. As `entry` is a plain function pointer, the lambdas passed in cannot capture
// anything.
Json PriceList(const char* key, const Building& building, Json (*entry)(const Unit&, const RoomType&)) {
    Json entries = Json::array();
    for (const Unit& unit : building.units)
        if (unit.id != 0 && unit.price)
            entries.push_back(entry(unit, building.StackOf(unit).type));
    return {{key, std::move(entries)}};
}

/// The keys that both forms of a partner agent have.
Json PartnerJson(const Agent& agent, std::string_view host) {
    return {{"name", agent.name},
            {"consulting_status", agent.status},
            {"direct_consulting_status", DirectStatus(agent)},
            {"ho_image_url", Portrait(agent, host)},
            {"danji_image_url", Portrait(agent, host)},
            {"danji_comment", ComplexComment},
            {"ho_detail_comment_01", UnitComments[0]},
            {"ho_detail_comment_02", UnitComments[1]}};
}

}  // namespace

Json ListingIdsReply(const Complex& complex) {
    Json all = Json::array();
    std::ranges::transform(complex.listings, std::back_inserter(all), &Listing::id);
    return all;
}

Json ListingReply(const Complex& complex, const Listing& listing, std::string_view host) {
    // value() throws when the unit is not found, so each listing must name a unit of this complex.
    const Home home = complex.FindHome(listing.unitId).value();
    // "id" and "roomId" both carry the listing's id; the unit's own id is under "areaHoId".
    return {{"id", listing.id},
            {"tranType", listing.tranType},
            {"status", listing.status},
            {"deposit", listing.deposit},
            {"rent", listing.rent},
            {"areaDanjiId", complex.id},
            {"areaBuildingId", home.building.id},
            {"roomId", listing.id},
            {"areaHoId", home.unit.id},
            {"buildingId", home.building.id},
            {"danjiRoomTypeId", home.stack.type.id},
            {"danjiRoomTypeName", home.stack.type.name},
            {"hoPolygonBase64", UnitSolid(home.stack, home.unit).Base64()},
            {"thumbnail", Thumbnail(listing, host)},
            {"hasVr", listing.hasVr}};
}

Json ListingDetailReply(const Complex& complex, const Listing& listing, std::string_view host) {
    Json item = TermsJson(listing, complex.FindHome(listing.unitId).value());
    item.update({{"deposit", listing.deposit}, {"rent", listing.rent}});
    // The list holds one agent or none.
    Json agents = Json::array();
    if (listing.agent)
        agents.push_back(ConsultantJson(*listing.agent, host));
    return {{"item", std::move(item)}, {"consultingAgents", std::move(agents)}};
}

Json UnitInfoReply(const Complex& complex, const Home& home, std::string_view tranType, std::string_view host) {
    // Picks the last match in the complex's order, so "latest" rests on how the listings are
    // sorted. Once a listing of the wanted type is held, only another of that type can replace it.
    // For wanted type B, the sequence A, B, A ends with B, while two listings of type A end with
    // the second. A unit without listings gets a null history.
    const Listing* latest = nullptr;
    for (const Listing& listing : complex.listings)
        if (listing.unitId == home.unit.id && (!latest || latest->tranType != tranType || listing.tranType == tranType))
            latest = &listing;

    // The complex's id goes out as a string here, while ListingReply writes it as a number.
    return {{"dong", home.building.name},
            {"ho", home.unit.name},
            {"areaDanjiId", std::to_string(complex.id)},
            {"areaDanjiName", complex.name},
            {"서비스구분", complex.serviceType},
            {"itemHistory", latest ? HistoryJson(*latest, home, host) : Json()}};
}

Json MarketPricesReply(const Building& building) {
    return PriceList("hestaraPrice", building, [](const Unit& unit, const RoomType& type) -> Json {
        // Each amount is given whole and per pyeong of the room type. The charter deposit is
        // worked out from the sale price, not stored.
        const auto amount = [&](int price) { return Json{{"price", price}, {"pyeongPrice", PerPyeong(price, type)}}; };
        return {
            {"areahoId", unit.id}, {"trade", amount(*unit.price)}, {"charter", amount(CharterDeposit(*unit.price))}};
    });
}

Json PublicPricesReply(const Building& building) {
    return PriceList("publicPrices", building, [](const Unit& unit, const RoomType&) -> Json {
        return {{"areaHoId", unit.id}, {"year", PriceYear}, {"price", PublicPrice(*unit.price)}};
    });
}

Json PresalePricesReply(const Building& building) {
    return PriceList("presalePrices", building, [](const Unit& unit, const RoomType& type) -> Json {
        // What went to members of the association or stayed with the builder was never on sale.
        const bool wasOnSale = unit.supplyKind != "조합" && unit.supplyKind != "기타";
        // Such units stay in the list with a price of 0, while "roomTypePrice" still gives the
        // figure for their type.
        const int price = wasOnSale ? PresalePrice(*unit.price) : 0;
        return {
            {"areaHoId", unit.id}, {"price", price}, {"hoPrice", price}, {"roomTypePrice", TypicalPresalePrice(type)}};
    });
}

Json AgentReply(const Agent& agent, std::string_view host) {
    Json json = PartnerJson(agent, host);
    // "profile_image_url" is an array, empty without a portrait, whereas the image keys from
    // PartnerJson are strings.
    json.update({{"userId", agent.id},
                 {"profile_image_url", agent.hasPortrait ? Json::array({Portrait(agent, host)}) : Json::array()},
                 {"agent_comment_01", UnitComments[0]},
                 {"agent_comment_02", UnitComments[1]},
                 {"intro_comment", Introduction},
                 {"office_name", agent.office},
                 {"office_represent_name", agent.name},
                 {"office_represent_phone", OfficePhone(agent)},
                 {"office_agent_regid", fmt::format("00000-0000-{:05}", agent.id)},
                 {"office_address", "보기시 본보기구 예시로 1"}});
    return json;
}

Json PartnersReply(const Complex& complex, std::string_view host) {
    Json partners = Json::array();
    // The agents are the same for each complex that has partners. Otherwise the empty span makes
    // the loop do nothing, and the reply holds an empty list.
    for (const Agent& agent : complex.hasPartners ? Agents() : std::span<const Agent>()) {
        partners.push_back(PartnerJson(agent, host));
        // "phone_hash" is the id in eight hexadecimal digits, 26 giving 0000001a, and does not
        // depend on the phone number.
        partners.back().update({{"user_id", agent.id},
                                {"title", agent.office},
                                {"tel", OfficePhone(agent)},
                                {"phone", MobilePhone(agent)},
                                {"phone_hash", fmt::format("{:08x}", agent.id)},
                                {"intro", Introduction},
                                {"partner_type", "partner"},
                                {"cert_image_url", ""}});
    }
    return {{"partners_agents", std::move(partners)}};
}

}  // namespace plinth::sample
