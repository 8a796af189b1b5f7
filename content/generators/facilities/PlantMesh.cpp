/*
 * Builds the mesh of one plant at one level of detail, from near to far. PlantMesh takes the
 * level's row of Details and joins a trunk, a crown and, for broadleaved plants, twigs. A
 * conifer's crown is a stack of tiers. Other crowns start from ClumpsOf, a few balls spread
 * through an ellipsoid, and are drawn ball by ball or as a single ball wrapped around them. Twigs
 * calls ClumpsOf with the same form as Crown does, so that its shoots end where the leaves are. y
 * = 0 stands for the ground until the last step lowers the mesh.
 */
#include "content/generators/facilities/PlantMesh.h"

#include "content/kit/Model.h"
#include "content/kit/Noise.h"
#include "content/kit/Shapes.h"

#include <map>

namespace plinth::content {
namespace {

using Habit = PlantForm::Habit;

/// Plants are set this far above the ground, which may also slope.
constexpr float PlantingLift = 0.3f, RootDepth = 0.7f;
constexpr float LeafTileMetres = 3.2f;
constexpr float GoldenAngle = 137.5f;
constexpr Color Bark = Color::Hex(0x7A6553), TwigTip = Color::Hex(0xD9CCC0);

// What one level draws. Conifers read `divisions` as extra tiers, 2 + 4 = 6 at the nearest level,
// or have three tiers if `wrapped`, and get one branch more than `sides`.
struct Detail {
    /// Edges from a ball's pole to its equator.
    int divisions;
    /// Whether one ball is drawn around all the clumps.
    bool wrapped;
    int sides;
    int twigsPerClump;
    /// Far twigs are thicker, to fill a pixel.
    float twigRadius;
    /// Single leaves that ruffle the outline, for a tree right outside a window.
    int leavesPerClump = 0;
};

constexpr Detail Details[PlantDetailLevels] = {{4, false, 7, 22, 0.035f, 110},
                                               {3, false, 5, 12, 0.055f},
                                               {2, false, 4, 6, 0.1f},
                                               {3, true, 3, 3, 0.14f},
                                               {2, true, 3, 2, 0.16f}};

/// A ball of leaves.
struct Clump {
    Vec3 center;
    float radius;
};

Vec3 CrownRadii(const PlantForm& form) {
    return {form.radius, (form.height - form.clearance) / 2, form.radius};
}

Vec3 CrownCenter(const PlantForm& form) {
    return {0, (form.height + form.clearance) / 2, 0};
}

/// One of `count` directions that spiral evenly down from straight up to a height of `lowest`.
Vec3 Spiral(int index, int count, float lowest, float yaw = 0) {
    // Even steps in height cover a sphere evenly: eight directions down to -0.75 go 1, 0.75, 0.5
    // and so on. The max keeps a count of 1 from dividing by zero. `lowest` must not be under -1,
    // or the square root has no result.
    const float y = Lerp(1.f, lowest, float(index) / float(std::max(count - 1, 1)));
    return Euler(0, yaw + float(index) * GoldenAngle, 0) * Vec3(0, y, std::sqrt(1 - y * y));
}

// Takes nothing but the form, so that all levels and the twigs work from the same clumps.
std::vector<Clump> ClumpsOf(const PlantForm& form) {
    const int count = form.habit == Habit::Shrub ? 4 : 8;
    const Vec3 radii = CrownRadii(form);

    std::vector<Clump> clumps;
    for (int i = 0; i < count; ++i) {
        const float radius = std::min(radii.x, radii.y * 1.3f) * Lerp(0.52f, 0.68f, Scatter(form.seed, i));
        const Vec3 direction = Spiral(i, count, -0.75f, 40 * Scatter(form.seed, i, 1));
        // Lets balls poke out of the ellipsoid by a tenth of their radius. Along an axis of 3, a
        // ball of 2 has its centre at 3 - 1.8 = 1.2 and its far side at 3.2.
        clumps.push_back({CrownCenter(form) + direction * (radii - radius * 0.9f), radius});
    }
    return clumps;
}

/// A divided octahedron on the unit sphere. Unlike a lathed ball it has even triangles and no seam.
Mesh UnitBall(int divisions) {
    std::vector<Vec3> points;
    std::map<std::array<int, 3>, std::uint32_t> known;
    Indices triangles;

    for (int octant = 0; octant < 8; ++octant) {
        const glm::ivec3 sign(octant & 1 ? -1 : 1, octant & 2 ? -1 : 1, octant & 4 ? -1 : 1);
        const auto corner = [&](int x, int y) {
            // Nodes on the border between octants have a 0 there, which the sign leaves alone, so
            // both octants come to the same key and share the vertex.
            const glm::ivec3 node = sign * glm::ivec3(x, y, divisions - x - y);
            // The size before the insertion is the index the new point will get, so a new key and
            // its point must be added together.
            const auto [entry, isNew] = known.insert({{node.x, node.y, node.z}, std::uint32_t(points.size())});
            if (isNew)
                points.push_back(Normalized(glm::sin(Vec3(node) * (Pi / 2 / float(divisions)))));
            return entry->second;
        };

        const std::size_t first = triangles.size();
        for (int x = 0; x < divisions; ++x) {
            for (int y = 0; x + y < divisions; ++y) {
                triangles.insert(triangles.end(), {corner(x, y), corner(x + 1, y), corner(x, y + 1)});
                if (x + y + 1 < divisions)
                    triangles.insert(triangles.end(), {corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
            }
        }
        // An odd number of mirrored axes turns triangles inside out, so this octant's own are
        // flipped back.
        if (sign.x * sign.y * sign.z < 0)
            FlipWinding(std::span(triangles).subspan(first));
    }
    return {std::move(points), std::move(triangles)};
}

/// A ball whose radius depends on the direction. Its texture is draped over the top, and gathers out of sight below.
Mesh Ball(Vec3 center, int divisions, float yaw, const std::function<float(Vec3)>& radiusAlong) {
    const Mesh unit = UnitBall(divisions);
    std::vector<Vec3> points;
    // Offset by the centre, so that clumps show different leaves. The lower limit of 0.3 prevents
    // a division by zero at the bottom, where y is -1.
    std::vector<Vec2> uvs;
    for (Vec3 vertex : unit.Positions()) {
        const Vec3 direction = Euler(0, yaw, 0) * vertex;
        const float radius = radiusAlong(direction);
        points.push_back(center + direction * radius);
        // Stereographic, so that leaves keep their shape.
        uvs.push_back((XZ(center) + XZ(direction) * radius * 1.6f / std::max(1 + direction.y, 0.3f)) / LeafTileMetres);
    }
    return {std::move(points), unit.Triangles(), std::move(uvs)};
}

/// Without the triangles that lie inside another clump.
Shape Exposed(Mesh ball, const Clump& own, const std::vector<Clump>& clumps) {
    Indices kept;
    for (std::size_t i = 0; i < ball.Triangles().size(); i += 3) {
        const auto triangle = std::span(ball.Triangles()).subspan(i, 3);
        // `own` must be an element of `clumps`, not a copy, as it is recognised by its address. A
        // triangle goes only if a single other clump holds all three corners, with a margin of 8%,
        // so those that straddle a surface stay.
        const auto buries = [&](const Clump& other) {
            return &other != &own && std::ranges::all_of(triangle, [&](std::uint32_t vertex) {
                return Distance(ball.Positions()[vertex], other.center) < other.radius * 0.92f;
            });
        };
        if (std::ranges::none_of(clumps, buries))
            kept.insert(kept.end(), triangle.begin(), triangle.end());
    }
    ball.SetTriangles(std::move(kept));
    return Shape(std::move(ball));
}

Shape ClumpedCrown(const PlantForm& form, const std::vector<Clump>& clumps, int divisions) {
    const Noise bumps{.seed = form.seed, .cells = {4, 4}, .octaves = 2};
    // A coarse ball lies well inside the sphere through its corners.
    const float swell = 1 + 0.3f / float(divisions * divisions);

    Shape crown;
    for (const Clump& clump : clumps) {
        const auto radiusAlong = [&](Vec3 direction) {
            return clump.radius * swell * (0.8f + 0.4f * bumps(clump.center + direction * 0.45f));
        };
        crown += Exposed(Ball(clump.center, divisions, clump.center.y * 100, radiusAlong), clump, clumps);
    }
    return crown;
}

Shape LooseLeaves(const PlantForm& form, const std::vector<Clump>& clumps, int leavesPerClump) {
    const Shape leaf = Shape(Mesh({{0, 0, -0.1f}, {-0.12f, 0, 0.12f}, {0, 0, 0.36f}, {0.12f, 0, 0.12f}},
                                  {0, 1, 2, 0, 2, 3}, {{0, 0}, {0, 0.03f}, {0.03f, 0.03f}, {0.03f, 0}}))
                           .TwoSided();

    std::vector<Shape> leaves;
    for (const Clump& clump : clumps) {
        for (int i = 0; i < leavesPerClump; ++i) {
            // The number of leaves so far tells clumps apart, as `i` starts again in each. It
            // holds still until the leaf is added, so `which` alone separates the numbers of one
            // leaf.
            const auto chance = [&](int which) { return Scatter(form.seed, i, which, int(leaves.size())); };
            const Vec3 outwards = Spiral(i, leavesPerClump, -0.8f);
            // Starts at 0.98 of the radius, so that the leaf's own clump, which rejects below
            // 0.95, lets it pass.
            const Vec3 place = clump.center + outwards * clump.radius * Lerp(0.98f, 1.1f, chance(0));
            if (std::ranges::any_of(clumps,
                                    [&](const Clump& any) { return Distance(place, any.center) < any.radius * 0.95f; }))
                continue;

            const Quat turn =
                LookRotation(outwards) * Euler(120 * chance(1) - 60, 120 * chance(2) - 60, 360 * chance(3));
            // Normals follow the clump and not the tilted leaf, so that loose leaves are lit like
            // the ball beneath them.
            leaves.push_back(leaf.WithUvsIn(Rect::FromSize({chance(4), chance(5)}, Vec2(1)))
                                 .Transformed(TRS(place, turn))
                                 .WithNormals([=](Vec3) { return outwards; }));
        }
    }
    return Shape::Join(leaves);
}

Shape WrappedCrown(const PlantForm& form, const std::vector<Clump>& clumps, int divisions) {
    const Vec3 center = CrownCenter(form);
    return Shape(Ball(center, divisions, 0, [&](Vec3 direction) {
        float farthest = 0.7f * Length(direction * CrownRadii(form));
        for (const Clump& clump : clumps) {
            const float along = Dot(clump.center - center, direction);
            // Negative where the ray from the crown's centre misses the ball. For a ball of radius
            // 1.5 that sits 2 above, straight up gives 2.25 - 4 + 4 = 2.25, and the ray leaves it
            // at 2 + 1.5 = 3.5.
            const float inside = clump.radius * clump.radius - SqrLength(clump.center - center) + along * along;
            if (inside > 0)
                farthest = std::max(farthest, along + std::sqrt(inside));
        }
        return farthest;
    }));
}

/// A cone of branches whose tips droop between shorter ones.
Shape Tier(float bottom, float top, float radius, int branches, float yaw) {
    std::vector<Vec3> points{{0, top, 0}, {0, Lerp(bottom, top, 0.25f), 0}};
    Indices triangles;
    const std::uint32_t rim = 2 * branches;
    for (std::uint32_t i = 0; i < rim; ++i) {
        // Even points are the drooping tips, odd ones the shorter places between.
        const Vec3 tip = i % 2 ? Vec3(0, Lerp(bottom, top, 0.14f), radius * 0.76f) : Vec3(0, bottom, radius);
        points.push_back(Euler(0, yaw + 360.f * float(i) / float(rim), 0) * tip);
        // One triangle for the top and one, wound the other way, for the underside. The remainder
        // closes the ring.
        triangles.insert(triangles.end(), {0, 2 + i, 2 + (i + 1) % rim, 1, 2 + (i + 1) % rim, 2 + i});
    }

    std::vector<Vec2> uvs;
    uvs.reserve(points.size());
    for (Vec3 point : points)
        uvs.push_back(XZ(point) * 2.f / LeafTileMetres + bottom);
    return Shape(Mesh(std::move(points), std::move(triangles), std::move(uvs))).WithNormals([](Vec3 point) {
        return Normalized(Normalized(WithY(point, 0)) + axis::Up * 0.45f);
    });
}

Shape ConiferCrown(const PlantForm& form, const Detail& detail) {
    const int tiers = detail.wrapped ? 3 : 2 + detail.divisions;
    // A tier is 1.9 steps high, so the last one, which starts at tiers - 1, ends after tiers + 0.9
    // steps: exactly at the plant's height. Neighbours overlap by 0.9 of a step.
    const float step = (form.height - form.clearance) / (float(tiers) + 0.9f);

    Shape crown;
    for (int i = 0; i < tiers; ++i) {
        const float bottom = form.clearance + float(i) * step;
        const float radius = form.radius * (1 - float(i) / (float(tiers) + 0.8f));
        crown += Tier(bottom, bottom + 1.9f * step, radius, detail.sides + 1, float(i) * GoldenAngle)
                     .Tinted([=](Vec3 point, Vec3) {
                         const float light = Lerp(0.66f, 1.f, Length(XZ(point)) / radius + point.y / form.height / 2);
                         return Color{light, light, light};
                     });
    }
    return crown;
}

/// Dark and cool below and within, where little light gets.
Color ShadeInCrown(const PlantForm& form, Vec3 point, Vec3 normal) {
    const Vec3 place = (point - CrownCenter(form)) / CrownRadii(form);
    // On the ellipsoid, the top facing up comes to 1.2 and is cut to 1, a side facing outwards
    // gets 0.6, and the underside 0.
    const float light = Clamp01(0.3f * place.y + 0.3f * normal.y + 1.1f * Length(place) - 0.5f);
    return Lerp(Color{0.68f, 0.73f, 0.74f}, colors::White, light);
}

Shape Crown(const PlantForm& form, const Detail& detail) {
    if (form.habit == Habit::Conifer)
        return ConiferCrown(form, detail);

    const bool isShrub = form.habit == Habit::Shrub;
    // A shrub's balls are one division coarser. Where that would leave 1, it is wrapped instead.
    const std::vector<Clump> clumps = ClumpsOf(form);
    Shape crown = detail.wrapped || (isShrub && detail.divisions == 2)
                      ? WrappedCrown(form, clumps, isShrub ? 2 : detail.divisions)
                      : ClumpedCrown(form, clumps, detail.divisions - isShrub);
    if (!isShrub && detail.leavesPerClump > 0)
        crown += LooseLeaves(form, clumps, detail.leavesPerClump);
    return crown.Tinted(std::bind_front(ShadeInCrown, form));
}

/// Pointed, and open at its foot.
Shape Shoot(Vec3 from, Vec3 to, float radius, int sides = 3) {
    return Lathe({{radius, 0}, {0, Distance(from, to)}}, sides)
        .Transformed(TRS(from, FromToRotation(axis::Up, to - from)));
}

Shape Twigs(const PlantForm& form, const Detail& detail, float trunkRadius) {
    std::vector<Shape> shoots;
    for (const Clump& clump : ClumpsOf(form)) {
        const Vec3 fork(0, Lerp(form.clearance * 0.8f, clump.center.y, 0.2f), 0);
        const Vec3 heading = Normalized(clump.center - fork), tip = clump.center + heading * clump.radius;
        shoots.push_back(Shoot(fork, tip, std::max(trunkRadius * 0.6f, detail.twigRadius)));

        // Starts at 1 because direction 0 runs along the limb itself.
        for (int i = 1; i <= detail.twigsPerClump; ++i) {
            const Vec3 outwards = FromToRotation(axis::Up, heading) * Spiral(i, detail.twigsPerClump + 1, -0.1f);
            // The more a twig points sideways, the further back it starts, down to 0.3 of the limb
            // for the last.
            const Vec3 foot = Lerp(fork, tip, Lerp(0.75f, 0.3f, float(i) / float(detail.twigsPerClump)));
            shoots.push_back(Shoot(foot, clump.center + outwards * clump.radius, detail.twigRadius));
        }
    }
    return Shape::Join(shoots);
}

}  // namespace

// `level` indexes Details directly, so it must be from 0 to PlantDetailLevels - 1.
Mesh PlantMesh(const PlantForm& form, int level) {
    const Detail& detail = Details[level];
    const float trunkRadius = form.height * 0.028f;

    // Paler towards the tips, which makes a bare crown look finer than it is.
    const auto bark = [&](Vec3 point, Vec3) {
        // Distance from the trunk counts like height: with a crown from 2 to 10, a point 3 up and
        // 3 out is half way.
        return Lerp(Bark, TwigTip, InverseLerp(form.clearance, form.height, point.y + Length(XZ(point))));
    };

    const Shape trunk = Shoot({0, -RootDepth, 0}, {0, form.height * 0.85f, 0}, trunkRadius * 1.2f, detail.sides);
    Model plant("trunk", trunk.Tinted(Bark));
    plant.Add("crown", Crown(form, detail));
    if (form.habit == Habit::Broadleaf)
        plant.Add("twigs", Twigs(form, detail, trunkRadius).Tinted(bark));

    Mesh mesh = *plant.ToMesh();
    mesh.Transform(TRS(axis::Down * PlantingLift));
    return mesh;
}

}  // namespace plinth::content
