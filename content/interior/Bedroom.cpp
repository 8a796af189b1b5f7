/*
 * Builds bedroom and study furniture as models in centimetres, standing on y = 0 with the back
 * towards negative z. Each function stacks simple shapes, grouped by material, at heights that
 * follow from the parts below, so changing one thickness means moving whatever rests on it. Desk
 * and bookshelf share a helper for books.
 */
#include "content/interior/Furnishings.h"
#include "content/interior/Furniture.h"
#include "content/interior/Parts.h"
#include "content/kit/Noise.h"

namespace plinth::content::interior {

namespace {

Shape RowOfBooks(int shelf, Vec3 leftFoot, float width) {
    constexpr Color Covers[] = {Teal, Cream, Clay, White, Mustard, Charcoal};
    constexpr float Spine = 4.5f;

    std::vector<Shape> books;
    // Fills between half and all of the width: 28 cm has room for 6 books and gets at least 3.
    const int count = int(width / Spine * (0.5f + 0.5f * Scatter(2, shelf)));
    for (int i = 0; i < count; ++i) {
        // The index stays in range as long as `Scatter` is below 1; 0.5 picks the fourth cover.
        const Color cover = Covers[int(Scatter(3, shelf, i) * std::size(Covers))];
        // A book is 0.4 narrower than its slot, which leaves a gap to the next.
        books.push_back(Block({Spine - 0.4f, 20 + 8 * Scatter(4, shelf, i), 19},
                              leftFoot + Vec3(Spine * (float(i) + 0.5f), 0, 0), cover));
    }
    return Shape::Join(books);
}

}  // namespace

Model Bed(Vec3 size, Color cover) {
    constexpr float PillowSpace = 72;
    // Rounds down: a width of 150 gets two pillows, 100 gets one, and less than 72 none.
    const int pillows = int(size.x / PillowSpace);
    const float head = -size.z / 2;

    Model bed(Wooden, Block({size.x, 18, size.z}, {0, 8, 0}, Oak) + Block({size.x, size.y, 6}, {0, 0, head + 3}, Oak) +
                          Legs({size.x / 2 - 8, size.z / 2 - 8}, 8, Oak));
    bed.Add(Painted, Soft({size.x - 8, 22, size.z - 12}, 6, {0, 25, 2}, White));
    // The cover starts 65 from the head end, which leaves the pillows on the white mattress.
    bed.Add(Painted, Soft({size.x - 2, 24, size.z - 66}, 7, {0, 27, 32}, cover));
    // The fold spans 61 to 87 from the head and so hides the edge of the cover at 65.
    bed.Add(Painted, Soft({size.x - 1, 23, 26}, 7, {0, 30, head + 74}, Cream));

    const Shape pillow = Soft({62, 13, 38}, 6, {}, White).Rotated(14, 0, 0);
    // Starting half a space to the left per further pillow centres the row: two lie at -36 and 36.
    return bed.Add(
        Painted,
        pillow.Moved({-PillowSpace / 2 * float(pillows - 1), 47, head + 28}).Repeated(pillows, {PillowSpace, 0, 0}));
}

Model Nightstand() {
    const Vec3 size = furnishings::Nightstand.size;
    Model stand(Wooden, Block({size.x, 34, size.z - 2}, {0, 14, -1}, Oak) + Legs({16, 13}, 14, Oak));
    // The lamp's foot stands on the top at 14 + 34 = 48 and is 20 high, so the shade begins at 68.
    stand.Add(Painted, Fronts({size.x - 4, 30}, {1, 2}, {0, 16, size.z / 2 - 1.5f}, White) +
                           Shaded(Cone(6, 2, 20).Moved({0, 48, -3}), Clay));
    return stand.Add(Glowing, Cone(12, 8, 18).Moved({0, 68, -3}).Tinted(LampLight));
}

Model Cupboard(Vec3 size) {
    // The body is 3 shallower and sits 1.5 further back, so its rear stays in place and the fronts
    // have room.
    Model cupboard(Wooden, Block(size - Vec3(0, 0, 3), {0, 0, -1.5f}, Oak));
    cupboard.Add(Painted, Fronts({size.x - 3, size.y - 9}, {2, 1}, {0, 7, size.z / 2 - 2}, White));
    return cupboard.Add(Painted, Block({1.4f, 30, 2}, {5, 92, size.z / 2}, Charcoal).MirroredInX());
}

Model Desk() {
    const Vec3 size = furnishings::Desk.size;
    // Half the depth of the top, measured from the back; the remaining depth is for the chair.
    const float middle = 28 - size.z / 2;

    Model desk(Wooden, Block({size.x, 3, 56}, {0, 71, middle}, Oak));
    desk.Add(Painted, Block({3, 71, 52}, {size.x / 2 - 3, 0, middle}, White).MirroredInX());
    // Tilted before it is moved, so that it turns about its lower edge and stays on the keyboard.
    const Shape lid =
        (Block({34, 22, 1}, {}, Steel) + Block({31, 19, 1}, {0, 1.5f, 0.2f}, Charcoal)).Rotated(-15, 0, 0);
    desk.Add(Painted, Block({34, 1.2f, 23}, {0, 74, middle + 4}, Steel) + lid.Moved({0, 75, middle - 7}));
    desk.Add(Painted, RowOfBooks(0, {26, 74, middle - 14}, 28));
    return desk.Add(Chair(), TRS({0, 0, size.z / 2 - 23}, Euler(0, 180, 0)));
}

Model Bookshelf() {
    constexpr int Shelves = 5;
    const Vec3 size = furnishings::Bookshelf.size;
    // Divided by the number of gaps, while the boards are one more. At a height of 202 they lie 40
    // apart, and the top of the last reaches 202.
    const float spacing = (size.y - 2) / Shelves;

    Model shelf(Wooden, Block({2, size.y, size.z}, {size.x / 2 - 1, 0, 0}, Oak).MirroredInX() +
                            Block({size.x - 4, 2, size.z}, {}, Oak).Repeated(Shelves + 1, {0, spacing, 0}) +
                            Block({size.x - 4, size.y, 1}, {0, 0, 1 - size.z / 2}, Walnut));
    for (int i = 0; i < Shelves; ++i)
        shelf.Add(Painted, RowOfBooks(i, {2 - size.x / 2, 2 + spacing * float(i), 2}, size.x - 4));
    return shelf;
}

}  // namespace plinth::content::interior
