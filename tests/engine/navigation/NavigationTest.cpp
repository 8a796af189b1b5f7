/*
 * Bakes a navigation mesh from a small room and checks the mesh, agents that walk, warp or are
 * pushed on it, and the refusal of damaged data. RoomData bakes the room once into a string of
 * bytes, and each fixture loads its own NavMesh from that and puts it in the scene before a test
 * adds agents. Positions are judged in two ways: OnMesh asks the mesh, while Room::AllowsStanding
 * works from the room's shapes, so a wrongly baked mesh cannot confirm itself.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"

#include "engine/assets/AssetSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "tests/support/EngineTest.h"

#include <random>

namespace plinth {
namespace {

// RoomData passes no radius to BakeNavMesh, so this has to agree with the one the baker uses by
// itself.
constexpr float Radius = 0.5f;
// Baking samples the floor on a grid, so edges land up to a cell either side of the geometry.
constexpr float EdgeSlack = 0.15f;

/// A 10 m square room cut across at z = 5 by a wall with a doorway at 7 ≤ x ≤ 9, a hole in its floor at
/// 2 ≤ x ≤ 4, 1.5 ≤ z ≤ 3.5, and a separate platform east of it that no path reaches.
struct Room {
    // A rectangle on the ground: x is the world's x, and y holds the world's z.
    struct Box {
        Vec2 min, max;
        bool Contains(Vec2 p, float margin) const {
            return p.x > min.x - margin && p.x < max.x + margin && p.y > min.y - margin && p.y < max.y + margin;
        }
    };
    static constexpr Box Floor{{0, 0}, {10, 10}}, Island{{12, 0}, {15, 3}}, Hole{{2, 1.5f}, {4, 3.5f}};
    // The walls are 0.2 m thick. A walker of radius 0.5 has x from 7.5 to 8.5 left of the 2 m
    // doorway.
    static constexpr Box Walls[] = {{{0, 4.9f}, {7, 5.1f}}, {{9, 4.9f}, {10, 5.1f}}};

    std::vector<Vec3> floors, walls;

    Room() {
        AddFloor(Floor, true);
        AddFloor(Island, false);
        for (const Box& wall : Walls)
            AddBlock(wall, 2.4f);
    }

    /// Half-metre tiles, clockwise from above.
    void AddFloor(const Box& box, bool holed) {
        // Half-metre steps are exact in floating point, and the boxes' sides are multiples of
        // them, so no tile is missed or added at an edge.
        for (float x = box.min.x; x < box.max.x; x += 0.5f)
            for (float z = box.min.y; z < box.max.y; z += 0.5f) {
                // The tile's centre decides. The hole's sides lie on tile borders, so a tile is
                // either wholly inside or wholly outside: the one from x = 1.5 has its centre at
                // 1.75 and stays, the next at 2.25 goes if its z is in range too.
                if (holed && Hole.Contains({x + 0.25f, z + 0.25f}, 0))
                    continue;
                const Vec3 a(x, 0, z), b(x, 0, z + 0.5f), c(x + 0.5f, 0, z + 0.5f), d(x + 0.5f, 0, z);
                floors.insert(floors.end(), {a, b, c, a, c, d});
            }
    }

    void AddBlock(const Box& box, float height) {
        const Vec3 lo(box.min.x, 0, box.min.y), hi(box.max.x, height, box.max.y);
        // Corners 0 to 3 go round the bottom and 4 to 7 round the top in the same order, so corner
        // k + 4 stands above corner k. The face table depends on this.
        const Vec3 corners[] = {{lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z},
                                {lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}};
        // The top and the four sides; the underside rests on the floor and is left out.
        constexpr int faces[][4] = {{4, 5, 6, 7}, {0, 4, 7, 3}, {3, 7, 6, 2}, {2, 6, 5, 1}, {1, 5, 4, 0}};
        // Each four-cornered face becomes the triangles 0 1 2 and 0 2 3, which keep its winding.
        for (const auto& face : faces)
            for (int k : {0, 1, 2, 0, 2, 3})
                walls.push_back(corners[face[k]]);
    }

    /// Whether a walker of the baked radius may stand there, worked out from the shapes rather than the mesh.
    static bool AllowsStanding(Vec3 point, float slack) {
        const Vec2 p = XZ(point);
        // With the slack used by the tests this is 0.5 - 0.15 = 0.35. Floors shrink by it, while
        // the hole and the walls grow by it: beside the wall that ends at z = 5.1, a point at 5.4
        // is refused and one at 5.5 is allowed.
        const float inset = Radius - slack;
        const auto inside = [&](const Box& box) {
            return p.x >= box.min.x + inset && p.x <= box.max.x - inset && p.y >= box.min.y + inset &&
                   p.y <= box.max.y - inset;
        };
        if (!inside(Floor) && !inside(Island))
            return false;
        if (Hole.Contains(p, inset))
            return false;
        return std::none_of(std::begin(Walls), std::end(Walls),
                            [&](const Box& wall) { return wall.Contains(p, inset); });
    }
};

// The first call bakes, and later ones return the same string. Tests that damage the data must
// work on a copy.
const std::string& RoomData() {
    static const std::string data = [] {
        const Room room;
        return BakeNavMesh(room.floors, room.walls);
    }();
    return data;
}

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        mesh = NavMesh::FromData(RoomData());
        SceneObject::Create("Floors").AddComponent<NavMeshData>(mesh);
    }

    // The position is set before the component is added, because the agent takes its place on the
    // mesh from there at once, without waiting for a frame.
    NavMeshAgent& AddAgent(Vec3 position) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.SetPosition(position);
        NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
        agent.speed = 1.5f;
        agent.angularSpeed = 500;
        return agent;
    }

    /// Walks until the agent has arrived, and returns the seconds that took.
    float WalkToEnd(NavMeshAgent& agent, float mostSeconds = 60) {
        const double start = Time::Now();
        // At least one frame runs, since a new destination is still pending until then. The limit
        // counts 30 frames to the second, so 60 seconds are 1800 frames.
        for (int frame = 0; frame < mostSeconds * 30 && !(frame > 0 && agent.HasArrived()); ++frame)
            RunFrames();
        EXPECT_TRUE(agent.HasArrived());
        return float(Time::Now() - start);
    }

    // Searches only a tiny box round the point, then wants the answer within a millimetre in plan.
    // Height is left out of that distance, as the baked surface may lie slightly off the floor.
    bool OnMesh(Vec3 point) const {
        const auto found = mesh->Nearest(point, {0.01f, 0.05f, 0.01f});
        return found && Distance(XZ(found->position), XZ(point)) < 1e-3f;
    }

    std::shared_ptr<NavMesh> mesh;
};

TEST_F(NavigationTest, BakedFloorsKeepTheWalkerClearOfWallsHolesAndEdges) {
    // Points are paired closely on both sides of a limit. At x = 3 the hole begins at z = 1.5: z =
    // 1.2 is 0.3 m away, nearer than the radius, and z = 0.8 is 0.7 m away. Likewise 5.35 and 5.85
    // are 0.25 m and 0.75 m from the wall's face at 5.1.
    const std::pair<Vec3, bool> cases[] = {
        {{1, 0, 8}, true},     {{8, 0, 5}, true},     {{3, 0, 2.5f}, false},    {{3, 0, 1.2f}, false},
        {{3, 0, 0.8f}, true},  {{5, 0, 5}, false},    {{5, 0, 5.35f}, false},   {{5, 0, 5.85f}, true},
        {{0.2f, 0, 8}, false}, {{7.2f, 0, 5}, false}, {{13.5f, 0, 1.5f}, true}, {{11, 0, 1.5f}, false},
    };
    for (auto [point, walkable] : cases) {
        EXPECT_EQ(OnMesh(point), walkable) << point.x << ", " << point.z;
        // Points off the mesh may still have a nearest place on it, and that must lie at floor
        // height as well.
        if (const auto found = mesh->Nearest(point))
            EXPECT_NEAR(found->position.y, 0, 0.02f);
    }
    EXPECT_THROW(BakeNavMesh({}), NavMeshError);
}

TEST_F(NavigationTest, AgentsGoRoundWallsAndHolesAndArriveAtTheirDestination) {
    // The straight line of the first walk crosses the wall, that of the second the hole, so both
    // paths must come out clearly longer than the direct distance.
    const struct {
        Vec3 from, to;
    } walks[] = {{{1, 0, 8}, {1, 0, 1}}, {{3, 0, 0.8f}, {3, 0, 4.2f}}};
    for (auto [from, to] : walks) {
        NavMeshAgent& agent = AddAgent(from);
        agent.SetDestination(to);
        EXPECT_TRUE(agent.PathPending());
        RunFrames();
        EXPECT_FALSE(agent.PathPending());
        ASSERT_TRUE(agent.HasPath());
        EXPECT_EQ(agent.Status(), PathStatus::Complete);
        // Taken before the walk, since it shrinks on the way. It gives the time the walk should
        // need: length / 1.5 seconds.
        const float length = agent.RemainingDistance();
        EXPECT_GT(length, Distance(from, to) + 1);

        float fastest = 0, sharpestTurn = 0;
        const double start = Time::Now();
        while (!agent.HasArrived() && Time::Now() - start < 60) {
            const float yaw = agent.Object().EulerAngles().y;
            RunFrames();
            fastest = std::max(fastest, Length(agent.Velocity()));
            // DeltaAngle goes the short way round, so a turn from 359 to 1 degrees counts as 2.
            sharpestTurn = std::max(sharpestTurn, std::abs(DeltaAngle(yaw, agent.Object().EulerAngles().y)));
        }
        EXPECT_NEAR(fastest, 1.5f, 0.01f);
        // 500 degrees a second at 30 frames a second allows about 16.7 degrees a frame.
        EXPECT_LE(sharpestTurn, 500.f / 30 + 0.01f);
        EXPECT_NEAR(float(Time::Now() - start), length / 1.5f, 0.5f);
        // Facing the way of the last leg.
        const std::vector<Vec3>& corners = agent.Corners();
        // The path's corners can still be read after arrival. The leg is flattened because the
        // walker turns only about the vertical.
        const Vec3 lastLeg = Normalized(WithY(corners.back() - corners[corners.size() - 2], 0));
        EXPECT_GT(Dot(agent.Object().Forward(), lastLeg), 0.99f);

        EXPECT_LT(Distance(agent.Object().Position(), to), 0.02f);
        EXPECT_EQ(agent.RemainingDistance(), 0);
        RunFrames();
        EXPECT_EQ(agent.Velocity(), Vec3(0));
        Destroy(agent.Object());
        RunFrames();
    }
}

TEST_F(NavigationTest, AnUnreachableOrOffMeshTargetEndsAtTheNearestReachablePoint) {
    const std::pair<Vec3, PathStatus> targets[] = {
        {{3, 0, 2.5f}, PathStatus::Complete},     // In the hole: the nearest floor is at its rim.
        {{13.5f, 0, 1.5f}, PathStatus::Partial},  // On the platform that no path reaches.
        {{9, 0, 30}, PathStatus::None},           // Far from any floor.
    };
    for (auto [target, status] : targets) {
        NavMeshAgent& agent = AddAgent({1, 0, 1});
        agent.SetDestination(target);
        // Arrival is expected for each target, even for the one that yields no path, so callers
        // waiting for it do not hang.
        WalkToEnd(agent);
        EXPECT_EQ(agent.Status(), status);
        EXPECT_GT(Distance(agent.Object().Position(), target), 0.02f);
        // The point nearest the platform lies on the east side of the room, well past x = 7.
        if (status == PathStatus::Partial)
            EXPECT_GT(agent.Object().Position().x, 7);

        // Having arrived, the agent must neither creep nor try for the target again; the positions
        // are compared exactly.
        const Vec3 stood = agent.Object().Position();
        RunSeconds(1);
        EXPECT_EQ(agent.Object().Position(), stood);
        EXPECT_TRUE(agent.HasArrived());
        Destroy(agent.Object());
        RunFrames();
    }
}

TEST_F(NavigationTest, WarpingPlacesTheAgentOnTheMeshAndDropsItsPath) {
    // Starts half a metre above the floor, and must be down on it before any frame has run.
    NavMeshAgent& agent = AddAgent({1, 0.5f, 1});
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(agent.Object().Position().y, 0, 0.02f);

    agent.SetDestination({8, 0, 8});
    // Ten frames at 1.5 m/s are about half a metre, so the agent is still on its way when it is
    // warped.
    RunFrames(10);
    EXPECT_TRUE(agent.Warp({6, 0, 8}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_NEAR(Distance(agent.Object().Position(), {6, 0, 8}), 0, 0.02f);
    // A path that survived the warp would carry the agent up to half a metre off in these frames,
    // far beyond the tolerance.
    RunFrames(10);
    EXPECT_NEAR(Distance(agent.Object().Position(), {6, 0, 8}), 0, 0.02f);

    // Nothing is near enough here, so the warp is refused and the agent stays where it was.
    EXPECT_FALSE(agent.Warp({40, 0, 40}));
    EXPECT_NEAR(Distance(agent.Object().Position(), {6, 0, 8}), 0, 0.02f);
    // Into a wall: the nearest place beside it.
    EXPECT_TRUE(agent.Warp({5, 0, 5}));
    EXPECT_TRUE(Room::AllowsStanding(agent.Object().Position(), EdgeSlack));
}

TEST_F(NavigationTest, AnEnabledAgentKeepsDirectMovesOnTheMesh) {
    NavMeshAgent& agent = AddAgent({5, 0, 8});
    SceneObject& walker = agent.Object();

    // Pushed at the wall, as a joystick does, it slides along it and never passes.
    walker.SetForward({-0.3f, 0, -1});
    // 120 frames of 2 / 30 m push the walker 8 m. About 0.29 of that is sideways, some 2.3 m, so
    // sliding takes x from 5 to near 2.7, while sticking to the wall would leave it above 4.
    for (int frame = 0; frame < 120; ++frame) {
        // This moves the object without asking the agent, which brings it back to the mesh in the
        // frame that follows.
        walker.Translate({0, 0, 2.f / 30});
        RunFrames();
        ASSERT_GE(walker.Position().z, 5.1f + Radius - EdgeSlack);
    }
    EXPECT_LT(walker.Position().x, 4);

    // Far longer than the way to the wall, and checked without a frame in between: Move itself has
    // to stop at the wall, not land beyond it.
    agent.Move({0, 0, -20});
    EXPECT_TRUE(Room::AllowsStanding(walker.Position(), EdgeSlack));
    EXPECT_GT(walker.Position().z, 5);

    // A disabled agent lets anyone move its object, and takes it back to the mesh when enabled again.
    agent.SetEnabled(false);
    walker.SetPosition({3, 0, 2.5f});
    RunFrames();
    EXPECT_EQ(walker.Position(), Vec3(3, 0, 2.5f));
    // Enabling alone must bring the walker out of the hole, as no frame runs before the check.
    agent.SetEnabled(true);
    EXPECT_TRUE(Room::AllowsStanding(walker.Position(), EdgeSlack));
}

TEST_F(NavigationTest, TheWalkerNeverLeavesTheMeshWhateverItIsTold) {
    NavMeshAgent& agent = AddAgent({1, 0, 8});
    SceneObject& walker = agent.Object();
    // The fixed seed makes a failure repeatable with the same standard library, and the checks
    // below print the number of the move.
    std::mt19937 random(7);
    // The range reaches past the room (0 to 10) and the platform (12 to 15), so targets fall on
    // floors, in walls and in the void.
    std::uniform_real_distribution<float> across(-2, 17), unit(-1, 1);
    int arrivals = 0;
    for (int move = 0; move < 3000; ++move) {
        switch (random() % 5) {
        case 0: agent.SetDestination({across(random), 0, across(random)}); break;
        // Up to a metre along each axis, enough to jump over a wall 0.2 m thick.
        case 1: walker.SetPosition(walker.Position() + Vec3(unit(random), 0, unit(random))); break;
        case 2:
            // The agent stays stopped over later moves until the next case 3 is drawn.
            agent.isStopped = true;
            walker.SetForward({unit(random), 0, unit(random) + 0.01f});
            walker.Translate({0, 0, 2.f / 30});
            break;
        case 3: agent.isStopped = false; break;
        default: agent.Move({unit(random), 0, unit(random)});
        }
        RunFrames(1 + int(random() % 3));
        arrivals += agent.HasArrived();
        ASSERT_TRUE(Room::AllowsStanding(walker.Position(), EdgeSlack)) << move;
        ASSERT_TRUE(OnMesh(walker.Position())) << move;
    }
    // An agent that never went anywhere would pass the checks above. This counts the moves that
    // ended in arrival, to show that paths were really walked.
    EXPECT_GT(arrivals, 100);
}

TEST_F(NavigationTest, DamagedDataIsRefusedBeforeDetourReadsIt) {
    const std::string& good = RoomData();
    // Applies each change to a fresh copy, so that one case does not carry the damage of another.
    const auto with = [&](auto change) {
        std::string data = good;
        change(data);
        return data;
    };
    const std::string damaged[] = {
        "",
        good.substr(0, 40),
        good.substr(0, good.size() - 4),
        good + "more",
        with([](std::string& data) { data[0] ^= 1; }),      // The magic number.
        with([](std::string& data) { data[4] = 99; }),      // The format.
        with([](std::string& data) { data[6 * 4] += 1; }),  // The count of polygons.
    };
    for (const std::string& data : damaged)
        EXPECT_THROW(NavMesh::FromData(data), NavMeshError) << data.size();

    // Sizes that add up but indices that do not are found too, and anything else that passes must be safe to use.
    std::mt19937 random(3);
    int refused = 0;
    // Each trial flips four random bits. The data may then be refused with NavMeshError, or load
    // and answer the queries below; any other exception or a crash fails the test.
    for (int trial = 0; trial < 400; ++trial) {
        std::string data = good;
        for (int flips = 0; flips < 4; ++flips)
            data[random() % data.size()] ^= char(1 << (random() % 8));
        try {
            const auto changed = NavMesh::FromData(std::move(data));
            std::vector<Vec3> corners;
            if (const auto start = changed->Nearest({1, 0, 8}))
                changed->FindPath(changed->MoveAlong(*start, {8, 0, 1}), {1, 0, 1}, corners);
        } catch (const NavMeshError&) {
            ++refused;
        }
    }
    // Shows that the loader did turn some of the flipped data down, and not merely survive it.
    EXPECT_GT(refused, 0);

    MemorySource source;
    // Without its first byte every field is shifted. Through an asset source the refusal comes as
    // AssetError, not NavMeshError.
    source.files["navmesh.bin"] = good.substr(1);
    EXPECT_THROW(source.Load<NavMesh>("navmesh.bin"), AssetError);
}

}  // namespace
}  // namespace plinth
