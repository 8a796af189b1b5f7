/*
 * Walks a list of vertex normals face by face and gives each vertex a texture coordinate from a
 * fixed pattern. The normal of a face's first vertex decides whether it is a level triangle or a
 * wall of six vertices. Both public mappings share this walk and differ in the patterns they hand
 * to it.
 */
#include "danji/environment/UVHelper.h"

#include "framework/util/VectorExt.h"

#include <algorithm>
#include <array>

namespace plinth::danji::UVHelper {
namespace {

using Wall = std::array<Vec2, 6>;
using Triangle = std::array<Vec2, 3>;

/// Within about 25 degrees.
constexpr float AlignedCosine = 0.9f;

// With no directions given, the answer is false.
bool LooksAlong(Vec3 normal, std::span<const Vec3> directions) {
    return std::ranges::any_of(directions,
                               [&](Vec3 direction) { return CosSimilarity(normal, direction) > AlignedCosine; });
}

// The number of coordinates written so far is also the index of the next face, so a pattern must
// be as long as `FaceSize` says, or all later faces would be read from the wrong vertex.
std::vector<Vec2> MapFaces(std::span<const Vec3> normals, auto wallFor, auto nextLevelFace) {
    std::vector<Vec2> uv;
    uv.reserve(normals.size());
    const auto append = [&](const auto& face) { uv.insert(uv.end(), face.begin(), face.end()); };

    while (uv.size() < normals.size()) {
        if (const Vec3 normal = normals[uv.size()]; IsLevel(normal))
            append(nextLevelFace());
        else
            append(wallFor(normal));
    }
    // The last face may overshoot: for 10 normals, a wall, a level face and another wall give 15
    // coordinates, of which 10 are kept.
    uv.resize(normals.size());
    return uv;
}

}  // namespace

bool IsLevel(Vec3 normal) {
    return Approximately(normal, axis::Up) || Approximately(normal, axis::Down);
}

std::size_t FaceSize(Vec3 normal) {
    return IsLevel(normal) ? std::tuple_size_v<Triangle> : std::tuple_size_v<Wall>;
}

std::vector<Vec2> CreateUVForAroundBuilding(std::span<const Vec3> normals) {
    static const Wall wall{{{0.5, 0}, {0, 0}, {0, 0.5}, {0.5, 0.5}, {0.5, 0}, {0, 0.5}}};
    static const Triangle halves[] = {{{{1, 0}, {0.5, 0}, {0.5, 0.5}}}, {{{1, 0.5}, {1, 0}, {0.5, 0.5}}}};

    // Level faces take the two halves of a square in turn, so two in a row fill it. The count
    // starts anew with each call.
    std::size_t levelFaces = 0;
    return MapFaces(
        normals, [](Vec3) { return wall; }, [&] { return halves[levelFaces++ % 2]; });
}

std::vector<Vec2> CreateUVForDong(std::span<const Vec3> normals, std::span<const Vec3> livingRoomDirs) {
    constexpr float ColumnWidth = 0.25f;

    const auto wallFor = [&](Vec3 normal) {
        // Looking along a direction is tested first, so where living rooms face both ways, such a
        // wall gets column 0. Column 1 spans 0.25 to 0.5.
        const int column = LooksAlong(normal, livingRoomDirs) ? 0 : LooksAlong(-normal, livingRoomDirs) ? 1 : 2;
        const float left = float(column) * ColumnWidth, right = left + ColumnWidth;
        return Wall{{{right, 0.5}, {left, 0.5}, {left, 1}, {left, 1}, {right, 1}, {right, 0.5}}};
    };
    return MapFaces(normals, wallFor, [] { return Triangle{}; });
}

bool IsLivingRoomWall(Vec3 normal, std::span<const Vec3> livingRoomDirs) {
    return LooksAlong(normal, livingRoomDirs) || LooksAlong(-normal, livingRoomDirs);
}

}  // namespace plinth::danji::UVHelper
