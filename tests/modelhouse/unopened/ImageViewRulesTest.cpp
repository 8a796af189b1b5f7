#include "modelhouse/unopened/ModelhouseImageViewPopup.h"

#include <gmock/gmock.h>

namespace plinth::modelhouse {
namespace {

TEST(ImageViewRules, APictureMovesBackOnlyAsFarAsTheGapAtEachEdge) {
    constexpr Vec2 Frame{0, 0}, FrameSize{1080, 1080}, Size{1296, 1296};
    const std::pair<Vec2, Vec2> cases[] = {
        {{0, 0}, {0, 0}},          // It overhangs the frame all round.
        {{200, 0}, {92, 0}},       // A gap at its left edge.
        {{-200, 0}, {-92, 0}},     // At its right edge.
        {{0, -150}, {0, -42}},     // At its top edge.
        {{100, 100}, {0, 0}},      // Moved, but still over the frame.
        {{200, -200}, {92, -92}},  // Two gaps at once.
    };
    for (const auto& [at, gap] : cases)
        EXPECT_EQ(GapToClose(at, Size, Frame, FrameSize), gap) << at.x << ", " << at.y;
}

// A picture smaller than its frame cannot fill it; the right and top edges are brought in line first.
TEST(ImageViewRules, ASmallPictureLinesUpWithTheRightAndTopEdges) {
    EXPECT_EQ(GapToClose({0, 0}, {540, 540}, {0, 0}, {1080, 1080}), Vec2(-270, -270));
}

TEST(ImageViewRules, AnEasedReturnArrivesAndSlowsOnTheWay) {
    float time = 0, lastStep = 1;
    int frames = 0;
    for (; time < 1 && frames < 1000; ++frames) {
        const float next = EaseOn(time, 1.f / 60);
        if (next < 1) {
            EXPECT_LT(next - time, lastStep);
            lastStep = next - time;
        }
        time = next;
    }
    EXPECT_EQ(time, 1);
    EXPECT_LT(frames, 120);
}

}  // namespace
}  // namespace plinth::modelhouse
