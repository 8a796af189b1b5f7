#include "modelhouse/walkthrough/ModelhouseMoveToPath.h"
#include "modelhouse/walkthrough/ModelhousePlayerController.h"

#include <gtest/gtest.h>

namespace plinth::modelhouse {
namespace {

TEST(PadSpeed, OnlyTurnsUpToTheThresholdAndReachesFullSpeedAtTheRim) {
    const std::pair<float, std::optional<float>> cases[] = {
        {0, std::nullopt}, {30, std::nullopt}, {31, std::lerp(0.05f, 1.f, 31 / 225.f)}, {225, 1}, {900, 1},
    };
    for (auto [length, speed] : cases)
        EXPECT_EQ(PadSpeed(length), speed) << length;
}

TEST(FirstWayPointAhead, LeadsOnFromTheNearestPointOrFromTheNextOnceBeyondIt) {
    const std::vector<Vec3> route = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 20}};
    const std::pair<Vec3, std::optional<std::size_t>> cases[] = {
        {{0, 0, -3}, 0},              // before the start
        {{0, 0, 2}, 1},               // past the start, towards the second
        {{-1, 0, 9}, 1},              // short of the second
        {{2, 0, 10}, 2},              // past the second, towards the third
        {{0, 0, 10.5f}, 1},           // at a right angle to the way on: not past it
        {{10, 0, 19}, std::nullopt},  // nearest the last
    };
    for (auto [from, first] : cases)
        EXPECT_EQ(FirstWayPointAhead(from, route), first) << from.x << ", " << from.z;
    EXPECT_EQ(FirstWayPointAhead({}, {}), std::nullopt);
}

}  // namespace
}  // namespace plinth::modelhouse
