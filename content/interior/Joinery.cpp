/*
 * Builds door and window frames, and the leaves of doors, to fit an opening whose size the caller
 * gives. Casing frames the top and both sides for doors and windows alike, and Leaf is inset by
 * the same Reveal, so a closed leaf meets its frame without overlap.
 */
#include "content/interior/Furniture.h"
#include "content/interior/Parts.h"

namespace plinth::content::interior {

namespace {

/// How far a frame reaches into its opening, and over the wall around it.
constexpr float Reveal = 3, Overlap = 3;
constexpr float LeafThickness = 4, HandleHeight = 100;

Shape Casing(Vec3 size, Color color) {
    const float depth = size.z + 2;
    // For a width of 76 the right post spans 35 to 41, which is 3 into the opening and 3 over the
    // wall.
    return Block({Reveal + Overlap, size.y - Reveal, depth}, {(size.x + Overlap - Reveal) / 2, 0, 0}, color)
               .MirroredInX() +
           Block({size.x + 2 * Overlap, Reveal + Overlap, depth}, {0, size.y - Reveal, 0}, color);
}

Shape Leaf(Vec3 size, Color color) {
    const Shape handle = Block({12, 2, 2}, {size.x / 2 - 14, HandleHeight, 5}, Charcoal) +
                         Block({2, 2, 4}, {size.x / 2 - 9, HandleHeight, 3}, Charcoal);
    return Block({size.x - 2 * Reveal, size.y - Reveal, LeafThickness}, {}, color) + handle.MirroredInZ();
}

}  // namespace

Model DoorFrame(Vec3 size) {
    return {Wooden, Casing(size, Oak)};
}

Shape DoorLeaf(Vec3 size, bool open) {
    const Shape leaf = Leaf(size, Oak);
    const float half = size.x / 2 - Reveal;
    // The turn brings the handle side to +z, and the move puts the hinge side back at the frame.
    // For a size of 82 by 210 by 12, the leaf then spans -38 to -34 in x and 6 to 82 in z.
    return open ? leaf.Rotated(0, -90, 0).Moved({LeafThickness / 2 - half, 0, size.z / 2 + half}) : leaf;
}

Model EntranceDoor(Vec3 size) {
    const Shape lock = Block({7, 22, LeafThickness + 4}, {size.x / 2 - 12, HandleHeight + 8, 0}, Steel);
    return {Painted, Casing(size, Charcoal) + Leaf(size, Color::Hex(0x66707A)) + lock};
}

Model Window(Vec3 size, const std::vector<float>& mullions) {
    constexpr float Bar = 4, SashDepth = 6;
    Shape frame =
        Casing(size, White) + Block({size.x + 2 * Overlap + 2, Reveal + Overlap, size.z + 4}, {0, -Overlap, 1}, White);
    frame += Block({Bar, size.y, SashDepth}, {size.x / 2 - Reveal - Bar / 2, 0, 0}, White).MirroredInX();
    // The second bar ends where the top casing begins: for a height of 130 the bars span 3 to 7
    // and 123 to 127.
    frame += Block({size.x, Bar, SashDepth - 1}, {0, Reveal, 0}, White).Repeated(2, {0, size.y - 2 * Reveal - Bar, 0});
    for (const float share : mullions)
        frame += Block({Bar + 1, size.y, SashDepth}, {share * size.x, 0, 0}, White) +
                 Block({1.5f, 16, 2}, {share * size.x, size.y * 0.4f, 4}, Steel);
    return {Painted, frame};
}

}  // namespace plinth::content::interior
