/*
 * Feeds hand-built records through preparation, sorting and key matching and checks what comes
 * out. Prepare turns raw text and numbers into derived members in place, so the cases fill the raw
 * fields, call it, and then read the results. The sorting and matching cases compare or follow
 * pointers into the test's own containers, which therefore have to stay alive and unmoved.
 */
#include "data/records/Danji.h"
#include "engine/system/Base64.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace plinth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Records = EngineTest;

std::string Payload(std::vector<float> values) {
    return EncodeBase64({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float)});
}

DanjiHoData Unit(int id, std::string number) {
    return {.meta = {.ho_id = id, .동 = "101동", .호 = std::move(number)}};
}

TEST_F(Records, FootprintsComeFromBase64OrElsePlainNumbers) {
    // The first unit carries both forms with different numbers, so the result shows that the
    // encoded one wins. A triple x, y, z comes out as x, z, y: 1, 2, 3 becomes Vec3(1, 3, 2).
    DanjiBuildingData building{.hos = {{.coordinatesBase64 = Payload({1, 2, 3}), .coordinates = {7, 8, 9}},
                                       {.coordinates = {1, 2, 3, 4, 5, 6}}}};
    building.Prepare();

    EXPECT_THAT(building.hos[0].Coordinates, ElementsAre(Vec3(1, 3, 2)));
    EXPECT_THAT(building.hos[1].Coordinates, ElementsAre(Vec3(1, 3, 2), Vec3(4, 6, 5)));
    // Two floats do not fill a point of three, and decoding throws instead of dropping them.
    EXPECT_THROW(DecodePolygon(Payload({1, 2})), MalformedData);
}

TEST_F(Records, ANonFiniteValueCostsAFacilityItsPointOrItsWholePolygon) {
    // The pairs are (1, 2), (NAN, 4) and (5, 6). As points, the first and last survive as (1, 0,
    // 2) and (5, 0, 6); as a polygon nothing is kept, since losing one corner would change its
    // shape.
    DanjiFacilityData points{.name = "놀이터",
                             .coordinatesDimention = "2D",
                             .coordinatesType = "MULTIPOINT",
                             .coordinatesBase64 = Payload({1, 2, NAN, 4, 5, 6})};
    DanjiFacilityData area = points;
    area.name = "잔디";
    area.coordinatesType = "POLYGON";
    points.Prepare();
    area.Prepare();

    EXPECT_THAT(points.Coordinates, ElementsAre(Vec3(1, 0, 2), Vec3(5, 0, 6)));
    EXPECT_THAT(area.Coordinates, IsEmpty());
    EXPECT_TRUE(points.HasTag);
    EXPECT_FALSE(area.HasTag);
    EXPECT_THAT(TakeErrors(), ElementsAre("Coords are not clean", "Coords are not clean"));
}

TEST_F(Records, ListingStatesAreParsed) {
    using enum ItemData::StatusType;
    // Case does not matter, and an unknown word such as "new" counts as Open.
    const std::pair<const char*, ItemData::StatusType> cases[] = {
        {"open", Open}, {"close", Close}, {"admin_cancel", AdminCancel}, {"ADMIN_CANCEL", AdminCancel}, {"new", Open}};
    for (const auto& [text, status] : cases) {
        ItemData item{.tranType = "rental", .status = text};
        item.Prepare();
        EXPECT_EQ(item._statusType, status) << text;
        EXPECT_EQ(item._tranType, ItemData::TranType::Rental);
    }
}

TEST_F(Records, UnitsSortByLineThenFromTheTopDown) {
    DanjiBuildingData building;
    for (const char* number : {"101호", "102호", "", "201호", "1002호", "5", "202"})
        building.hos.push_back(Unit(0, number));

    std::vector<std::string> numbers;
    for (const DanjiHoData* unit : building.Sort())
        numbers.push_back(unit->meta.호);
    EXPECT_THAT(numbers, ElementsAre("201호", "101호", "1002호", "202", "102호", "5"));
}

TEST_F(Records, PlacementKeysAreNormalized) {
    // An id above 0 replaces the whole key by id and level, giving 7_1. Without one, the suffix is
    // stripped from the number and a numeric third part becomes the level.
    const std::tuple<int, const char*, const char*, int> cases[] = {
        {7, "anything", "7_1", 1},
        {0, "101_1503호", "101_1503_0", 1},
        {0, "101_1503호_2", "101_1503_2", 2},
        {0, "101_1503_x", "101_1503_x", 1},
        {0, "101", "", 1},
        {0, "1_2_3_4", "", 1},
    };
    for (const auto& [id, key, normalized, level] : cases) {
        DanjiHoTransformData placement{.ho_id = id, .FloorIndex = 1, .Key = key};
        placement.NormalizeKey();
        EXPECT_EQ(placement.Key, normalized);
        EXPECT_EQ(placement.FloorIndex, level) << key;
    }
}

TEST_F(Records, PlacementsAndUnitsFindEachOtherByIdThenByNumber) {
    const DanjiBuildingData building{.hos = {Unit(1, "1503"), Unit(7, "1503호"), Unit(0, "150호")}};
    const DanjiHoData& unit = building.hos[1];
    const std::vector<DanjiHoTransformData> all = {
        {.Key = "101동_1503_3"}, DanjiHoTransformData::ForLevel(5, unit.meta, 1),
        {.Key = "101동_150_0"},  {.ho_id = 7, .FloorIndex = 0, .Key = "7_0"},
        {.Key = "101동_1503_2"},
    };

    const PlacementIndex placements(all);
    // Find puts level 2 before level 3 although the list has them reversed. Match keeps list order
    // within the id matches and then within the number matches.
    EXPECT_THAT(placements.Find(unit.meta), ElementsAre(&all[3], &all[1], &all[4], &all[0]));
    EXPECT_THAT(placements.Find(building.hos[2].meta), IsEmpty());
    EXPECT_THAT(DanjiHoTransformData::Match(all, std::array{&unit}), ElementsAre(&all[1], &all[3], &all[0], &all[4]));

    const HoIndex units(building);
    EXPECT_EQ(units.FindHo(all[0]), &unit);
    EXPECT_EQ(units.FindHo(all[3]), &unit);
    // An id that no unit has is not rescued by a number that would match.
    EXPECT_EQ(units.FindHo({.ho_id = 9, .Key = "101동_1503_0"}), nullptr);
}

}  // namespace
}  // namespace plinth
