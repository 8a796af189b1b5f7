/*
 * Applies the same random adds and removes to a Roster and to a plain vector and compares the two,
 * with a fixed seed so that a failure repeats.
 */
#include "engine/render/pipeline/Roster.h"

#include <gtest/gtest.h>
#include <random>

namespace plinth {
namespace {

TEST(Roster, KeepsEachMemberOnceInOrderThroughAnyChanges) {
    std::vector<int> things(300);
    std::vector<int*> expected;
    Roster<int> roster;
    std::mt19937 random(1);

    for (int step = 0; step < 50000; ++step) {
        // With only 300 things, adding a present member and removing an absent one come up often;
        // neither may change anything.
        int& thing = things[random() % things.size()];
        if (random() % 2) {
            roster.Remove(thing);
            std::erase(expected, &thing);
        } else {
            roster.Add(thing);
            if (std::ranges::count(expected, &thing) == 0)
                expected.push_back(&thing);
        }

        if (random() % 1000 == 0) {
            ASSERT_TRUE(std::ranges::equal(roster.All(), expected)) << "at step " << step;
        }
    }
}

}  // namespace
}  // namespace plinth
