#include "engine/render/pipeline/DrawList.h"

#include <gmock/gmock.h>

namespace plinth {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(DrawList, OpaqueDrawsGoNearToFarByTheirNearestInstanceAndBlendedOnesFarToNear) {
    const Mesh mesh;
    Material a, b, c, glass;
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

}  // namespace
}  // namespace plinth
