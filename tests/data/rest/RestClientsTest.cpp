/*
 * Runs the network clients against a sample service and checks both directions: the targets,
 * headers and bodies that reach the service, and the records, textures, lines or exceptions that
 * come back. The fixture points both base addresses at its own service, and Await runs a call to
 * its end before the request log is read. Injected faults replace the service's usual answer,
 * which lets a test choose the status and body a client has to cope with.
 */
#include "data/rest/NetworkManager.h"
#include "engine/assets/Json.h"
#include "engine/render/Texture.h"
#include "framework/net/WebRequestException.h"
#include "sample/service/SampleService.h"
#include "sample/service/Sinks.h"
#include "tests/support/EngineTest.h"

namespace plinth {
namespace {

using namespace testing;
using sample::Fault;

class RestClients : public EngineTest {
protected:
    // Needs at least one request in the log, so call it only after a request has been awaited.
    std::string LastTarget() const { return service.Requests().back().target; }

    // Must stay declared before the network: members are initialised in this order, and the
    // network's addresses are built from the service's.
    sample::SampleService service;
    const NetworkManager network{{.API = service.Address() + "/apt", .APIV2 = service.Address() + "/v2"}};
};

TEST_F(RestClients, ReadWhatTheSceneAsksForLater) {
    const DanjiAPI& complexes = network.DanjiAPI;
    const DanjiItemAPI& items = network.DanjiItemAPI;

    EXPECT_TRUE(Await(complexes.GetPlinthExists("1002")));
    EXPECT_EQ(Await(complexes.GetHoInfo("21010301", "trade")).data.value().dong, "101동");
    EXPECT_GT(Await(complexes.GetHoDetailInfo("21010301")).data.value().전용면적.m2, 0);
    EXPECT_EQ(Await(items.GetItemDetail("10020001", "seed")).data.value().item.value().itemId, 10020001);
    EXPECT_GT(Await(items.GetDanjiHoPrice(1002101)).data.value().hestaraPrice.at(0).areahoId, 0);
    EXPECT_GT(Await(items.GetDanjiHoPublicPrice(1002101)).data.value().publicPrices.at(0).price, 0);
    EXPECT_GT(Await(items.GetDanjiHoPresalePrice(1003101)).data.value().presalePrices.at(0).areaHoId, 0);

    // The id from the first answer is used for the second call, so the service has to know the
    // same agent under both endpoints.
    const int agent = Await(complexes.GetDanjiPartnersAgentsInfo("1002", "seed")).partners_agents.at(0).user_id;
    EXPECT_EQ(Await(complexes.GetPartnerAgent(std::to_string(agent))).data.value().userId, agent);
}

TEST_F(RestClients, TextsFromOutsideCannotChangeTheRequest) {
    service.Inject("", Fault::Body("{}"));

    Await(network.DanjiAPI.GetAround("a/b?", "5.6.0", " ", 2));
    // The slash and question mark are escaped and so stay inside one path segment. The blank third
    // argument adds no parameter.
    EXPECT_EQ(LastTarget(), "/apt/plinth/danji/a%2Fb%3F/around?distance=2&appVersion=5.6.0");
    Await(network.DanjiItemAPI.GetItemDetail("7#", "x&y=1"));
    EXPECT_EQ(LastTarget(), "/apt/items/7%23?seedMaker=x%26y%3D1");

    // Escaping would leave ".." as it is, and a line break would start a header of its own, so
    // both are refused by exception. The log still holding two requests shows that neither was
    // sent.
    EXPECT_THROW(Await(network.DanjiAPI.GetDanji("..")), std::invalid_argument);
    EXPECT_THROW(Await(network.DanjiAPIV2.PostItemInquire("a\r\nCookie: b", {})), std::invalid_argument);
    EXPECT_THAT(service.Requests(), SizeIs(2));
}

TEST_F(RestClients, ThePlainMaskIsTheRedChannelAtHalfSize) {
    // Halving 65 by 33 rounds down to 32 by 16, which makes 512 bytes at one per pixel. Red 0.2 is
    // 51 of 255; green and blue are full, so a mask taken from either would hold 255 instead.
    service.Inject("/decal_image", Fault::Body(Image::Filled(65, 33, {0.2f, 1, 1}).EncodePng()));
    const TexturePtr mask = Await(network.DanjiAPI.GetDecalMask("1"));

    EXPECT_EQ(mask->Size(), IVec2(32, 16));
    EXPECT_THAT(std::vector(mask->Pixels().Bytes().begin(), mask->Pixels().Bytes().end()),
                AllOf(SizeIs(512), Each(51)));
}

TEST_F(RestClients, AnInquiryCarriesTheTokenAndItsRefusalAMessage) {
    // Sends the same inquiry at each call, so later differences in the result come from the
    // injected answer alone.
    const auto inquire = [&] {
        return Await(network.DanjiAPIV2.PostItemInquire(
            "t0ken", {.key = "10020001", .receivers = {"3"}, .issuer = "01000000000"}));
    };
    const auto accepted = inquire();
    EXPECT_TRUE(accepted.success && accepted.data.value().inquiryId);
    EXPECT_EQ(service.Requests().back().headers.at("authorization"), "Bearer t0ken");
    EXPECT_THAT(service.Requests().back().body,
                StartsWith(R"({"messaging_job":"","key":"10020001","receivers":["3"],)"));

    // A refusal is returned as a value with its status, not thrown. The message comes from the
    // body when that is readable JSON, and otherwise a general text stands in, as for the 404 with
    // "<html>".
    const std::tuple<int, const char*, const char*> refusals[] = {
        {406, R"({"message":"이미 문의했습니다"})", "이미 문의했습니다"},
        {404, "<html>", "알 수 없는 오류"},
        {400, "", "알 수 없는 오류"}};
    for (const auto& [status, body, message] : refusals) {
        service.Inject("/messages", Fault::Status(status, body));
        const auto refused = inquire();
        EXPECT_FALSE(refused.success);
        EXPECT_EQ(refused.code, status);
        EXPECT_EQ(refused.data.value().message, message);
    }

    // The same 404 that is a refusal for an inquiry is an exception for a consultation.
    service.Inject("/pre_consulting", Fault::Status(404));
    EXPECT_THROW(Await(network.DanjiAPIV2.PostCampaignPreConsulting({})), WebRequestException);
}

TEST_F(RestClients, AConsultationIsAcceptedOrRefusedWithOrWithoutAMessage) {
    const auto consult = [&](std::string phone) {
        return network.DanjiAPIV2.PostCampaignPreConsulting({.campaign_id = 5001, .user_phone = std::move(phone)});
    };
    const auto accepted = Await(consult("01012345678"));
    EXPECT_TRUE(accepted.success);
    EXPECT_EQ(accepted.data.value().campaignOfferId, 7001);
    EXPECT_THAT(service.Requests().back().body, HasSubstr(R"("campaign_id":5001)"));

    // The service picks its answer by phone number. Both of these give status 400, but only the
    // first brings a message of its own; the failing number further down throws instead.
    const std::pair<std::string_view, const char*> refusals[] = {{sample::RefusedPhone, "이미 신청하신 번호입니다"},
                                                                 {sample::GarbledPhone, "알 수 없는 오류"}};
    for (const auto& [phone, message] : refusals) {
        const auto refused = Await(consult(std::string(phone)));
        EXPECT_FALSE(refused.success);
        EXPECT_EQ(refused.code, 400);
        EXPECT_EQ(refused.data.value().message, message) << phone;
    }
    EXPECT_THROW(Await(consult(std::string(sample::FailingPhone))), WebRequestException);
}

TEST_F(RestClients, TheStringTableComesAsLines) {
    // The byte order mark is dropped, both kinds of line end are accepted, and the blank line is
    // kept. The final line end does not add a fifth line.
    service.Inject("/strings/download", Fault::Body("\uFEFFa\r\nb\n\nc\n"));
    EXPECT_THAT(Await(network.StringTableAPI.GetStringTable()), ElementsAre("a", "b", "", "c"));
}

}  // namespace
}  // namespace plinth
