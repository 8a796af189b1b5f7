/*
 * Fills draw lists with items of known material and distance and checks the order after Sort. The
 * items of a test share one mesh, so material, queue and distance alone decide.
 */
#include "engine/render/pipeline/DrawList.h"

#include <gmock/gmock.h>

namespace plinth {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(DrawList, OpaqueDrawsGoNearToFarByTheirNearestInstanceAndBlendedOnesFarToNear) {
    const Mesh mesh;
    Material a, b, c, glass;
    // The queue puts glass after the opaque items however near it is, and there the order turns
    // round: 100 before 4.
    glass.queue = render_queue::Transparent;
    const std::pair<const Material*, float> added[] = {
        {&a, 900}, {&glass, 4}, {&b, 30}, {&c, 30}, {&a, 40000}, {&glass, 100}, {&b, 2}, {&c, 70}, {&a, 1e6f},
    };
    DrawList list;
    for (const auto& [material, distance] : added)
        list.Add(DrawItem{.mesh = &mesh, .material = material, .queue = material->queue, .distance = distance});
    list.Sort();

    std::vector<std::pair<const Material*, float>> drawn;
    for (const DrawItem& item : list.Items())
        drawn.emplace_back(item.material, item.distance);
    // Each material's items stay together as one draw, placed by its nearest item: b at 2, c at 30, a at 900.
    EXPECT_THAT(drawn, ElementsAre(Pair(&b, 2), Pair(&b, 30), Pair(&c, 30), Pair(&c, 70), Pair(&a, 900),
                                   Pair(&a, 40000), Pair(&a, 1e6f), Pair(&glass, 100), Pair(&glass, 4)));
}

TEST(DrawList, ASecondSortingFollowsWhatChangedSinceTheFirst) {
    const Mesh mesh;
    Material a, b;
    DrawList list;
    // The same list is cleared and filled again on each call, so anything that Sort keeps between
    // calls is put to the test.
    const auto sorted = [&](std::initializer_list<std::pair<const Material*, float>> added) {
        list.Clear();
        for (const auto& [material, distance] : added)
            list.Add(DrawItem{.mesh = &mesh, .material = material, .distance = distance});
        list.Sort();
        std::vector<std::pair<const Material*, float>> drawn;
        for (const DrawItem& item : list.Items())
            drawn.emplace_back(item.material, item.distance);
        return drawn;
    };

    for (int twice = 0; twice < 2; ++twice)
        EXPECT_THAT(sorted({{&a, 50}, {&b, 3}, {&a, 5}}), ElementsAre(Pair(&b, 3), Pair(&a, 5), Pair(&a, 50)));
    // b moves from 3 to 300, so the group of a, whose nearest item is at 5, must now come first.
    EXPECT_THAT(sorted({{&a, 50}, {&b, 300}, {&a, 5}}), ElementsAre(Pair(&a, 5), Pair(&a, 50), Pair(&b, 300)));
    // The same items in another order of adding must give the same result.
    EXPECT_THAT(sorted({{&a, 5}, {&a, 50}, {&b, 300}}), ElementsAre(Pair(&a, 5), Pair(&a, 50), Pair(&b, 300)));
    EXPECT_THAT(sorted({{&b, 3}, {&a, 50}, {&a, 5}}), ElementsAre(Pair(&b, 3), Pair(&a, 5), Pair(&a, 50)));
}

}  // namespace
}  // namespace plinth
