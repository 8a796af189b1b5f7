/*
 * Spoils a sound complex in one way per case and checks which defect is named. Buildings are
 * checked first, then units, and the finding is written as one line of building id, type and
 * message, or as an empty text when there is none.
 */
#include "data/loading/DanjiValidator.h"

#include "data/records/Danji.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace plinth {
namespace {

// One building with id 5 and two units of one floor each, whose transforms have the keys "1_0" and
// "2_0".
Danji SoundComplex() {
    DanjiDongHoData units;
    units.building.meta.동 = "101동";
    for (const int id : {1, 2}) {
        units.building.hos.push_back(
            {.meta = {.ho_id = id, .동 = "101동", .호 = fmt::format("10{}호", id), .층갯수 = 1}});
        units.transforms.push_back({.ho_id = id, .bd_id = 5, .Key = fmt::format("{}_0", id)});
    }
    Danji danji{.Dongs = {{.meta = {.bd_id = 5, .동 = "101동"}}}};
    danji.DongHoDataSet.Add(5, units);
    return danji;
}

TEST(DanjiValidator, NamesTheFirstDefect) {
    using Units = DanjiDongHoData;
    // Units added by resize are blank but not absent, and pass. A second transform for building 6
    // is a defect after a first one for 5, but not after a first one with bd_id 0.
    const std::pair<void (*)(Danji&, Units&), const char*> cases[] = {
        {[](Danji&, Units&) {}, ""},
        {[](Danji&, Units& u) { u.building.hos.resize(4); }, ""},
        {[](Danji& d, Units&) { d.Dongs[0].absent = true; }, "unknown [데이터오류(dong.json)] JSON 확인 필요"},
        {[](Danji& d, Units&) { d.DongHoDataSet.Clear(); }, "5 [데이터오류(area_building)] 101동 JSON 확인 필요"},
        {[](Danji&, Units& u) { u.transforms.clear(); }, "5 [동편집오류(transform)] 101동 데이터 없음"},
        {[](Danji&, Units& u) { u.transforms[1].Key = "1_0"; }, "5 [동편집오류(transform)] 101동 중복키값 존재"},
        {[](Danji&, Units& u) { u.transforms[1].Key = ""; }, "5 [동편집오류(transform)] 101동 잘못된 동/호정보"},
        {[](Danji&, Units& u) { u.transforms[1].bd_id = 6; }, "5 [동편집오류(transform)] 101동 잘못된 동정보"},
        {[](Danji&, Units& u) { u.transforms[0].bd_id = 0, u.transforms[1].bd_id = 6; }, ""},
        {[](Danji&, Units& u) { u.building.hos.pop_back(); },
         "5 [데이터,동편집오류(area_building, transform)] 101동 2_0 데이터가 transform.json에만 있음"},
        {[](Danji&, Units& u) { u.building.hos.push_back({.absent = true}); },
         "5 [데이터오류(area_building)] 101동 비어있는 호 존재"},
        {[](Danji&, Units& u) { u.building.hos.push_back({.meta = {.ho_id = 2}}); },
         "5 [데이터오류(area_building)] 101동 102호 데이터 중복"},
        {[](Danji&, Units& u) { u.transforms.push_back({.Key = "101동_101_1"}); },
         "5 [데이터,동편집오류(area_building, transform)] 101동 층 수가 다름"},
    };
    for (const auto& [spoil, expected] : cases) {
        Danji danji = SoundComplex();
        // The second argument refers into danji itself, so edits reach the checks. The case that
        // clears the map must not touch it.
        spoil(danji, danji.DongHoDataSet.At(5));

        // The unit check runs only when the building check finds nothing.
        auto defect = FindBuildingDefect(danji);
        if (!defect)
            defect = FindUnitDefect(danji);
        EXPECT_EQ(defect ? fmt::format("{} [{}] {}", defect->BuildingId, defect->ErrorType, defect->Message) : "",
                  expected);
    }
}

}  // namespace
}  // namespace plinth
