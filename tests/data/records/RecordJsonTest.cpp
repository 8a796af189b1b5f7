/*
 * Feeds JSON texts to ReadRecord and checks the records that come out: which values are converted,
 * which leave the default, and which are refused with a message saying where.
 */
#include "data/records/RecordJson.h"

#include "data/records/BaseResponse.h"
#include "data/records/Danji.h"
#include "data/records/DanjiHoInfoData.h"

#include <gmock/gmock.h>

namespace plinth {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Wraps the text as the data of a successful reply, which is why error paths begin with "data:".
template <class T>
T ReadData(const std::string& json) {
    return ReadRecord<BaseResponse<T>>(R"({"success":true,"data":)" + json + "}").data.value();
}

TEST(RecordJson, NullAndMissingKeysKeepDefaults) {
    // Null, missing and unknown keys change nothing, so Scale stays 1 and Angle -1. In a list,
    // null becomes a record marked absent, while {} is a present one with defaults.
    const auto units = ReadData<DanjiDongHoData>(
        R"({"transforms":[{"Scale":null,"Key":null,"novel":[1]}],"building":{"hos":[null,{}]},"hos":null})");

    EXPECT_EQ(units.transforms.at(0).Scale, 1);
    EXPECT_EQ(units.transforms.at(0).Angle, -1);
    EXPECT_TRUE(units.building.hos.at(0).absent);
    EXPECT_FALSE(units.building.hos.at(1).absent);

    // For an optional field, null means no value and 0 is a value.
    const auto detail = ReadData<DanjiHoDetailData>(R"({"방수":null,"욕실수":0})");
    EXPECT_EQ(detail.방수, std::nullopt);
    EXPECT_EQ(detail.욕실수, 0);
}

TEST(RecordJson, ConvertsBetweenNumbersAndTexts) {
    // The long ids are 2^53 + 1 and its negative. A double would round them to an even neighbour,
    // so they must be read as integers.
    const auto item = ReadData<std::vector<ItemData>>(R"([{"id":"12","deposit":3.0,"rent":"","hasVr":1,
        "danjiRoomTypeName":84,"areaBuildingId":"9007199254740993","buildingId":-9007199254740993}])")
                          .at(0);

    EXPECT_EQ(item.id, 12);
    EXPECT_EQ(item.deposit, 3);
    EXPECT_EQ(item.rent, 0);
    EXPECT_TRUE(item.hasVr);
    EXPECT_EQ(item.danjiRoomTypeName, "84");
    EXPECT_EQ(item.areaBuildingId, 9007199254740993);
    EXPECT_EQ(item.buildingId, -9007199254740993);
}

TEST(RecordJson, AnUnrealNumberLeavesTheDefault) {
    // 3e38 still fits a float, whose limit is about 3.4e38, yet it too leaves the default.
    for (const std::string scale : {R"("NaN")", R"("-Infinity")", "3e38", "1e300"})
        EXPECT_EQ(ReadData<DanjiDongHoData>(R"({"transforms":[{"Scale":)" + scale + "}]}").transforms.at(0).Scale, 1);
}

TEST(RecordJson, SaysWhereAReplyIsMalformed) {
    // 2147483648 is one more than a signed 32-bit integer holds. 1e999 exceeds even a double, so
    // it fails in parsing, unlike 1e300 above.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "parse error"},
        {R"({"dongs":{}})", "data: dongs: expected an array"},
        {R"({"dongs":[{"층수":"many"}]})", "dongs: 층수: expected a number"},
        {R"({"hoModelVersion":2147483648})", "expected a smaller integer"},
        {R"({"danjiName":[]})", "expected a text"},
        {R"({"danjiCenter":1e999})", "overflow"},
    };
    for (const auto& [json, reason] : cases)
        EXPECT_THAT([json = json] { ReadData<DanjiData>(json); }, ThrowsMessage<MalformedData>(HasSubstr(reason)));
}

TEST(RecordJson, WritesListingDetailsForPages) {
    const auto detail = ReadData<ItemDetailData>(R"({"consultingAgents":[{"agentName":"가","agentId":4}]})");
    // Keys come out in the record's order, not the input's, and missing ones are written too: null
    // for the item, an empty text for the title.
    EXPECT_THAT(
        WriteRecord(detail),
        testing::StartsWith(R"({"item":null,"consultingAgents":[{"agentId":4,"agentTitle":"","agentName":"가")"));
}

}  // namespace
}  // namespace plinth
