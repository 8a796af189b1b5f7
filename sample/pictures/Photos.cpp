/*
 * Draws simple pictures of rooms and people from flat shapes. Positions are fractions of the
 * picture, with y pointing up, so one drawing fits any size. Shapes are laid down from back to
 * front, which makes the order of the calls part of the drawing. The number only selects colours
 * and, for a portrait, the length of the hair, so equal numbers give equal pictures.
 */
#include "sample/pictures/Photos.h"

#include "content/kit/Painter.h"

namespace plinth::sample {
namespace {

using content::Painter;

const IVec2 Size{256, 256};

Color Pick(int number, std::initializer_list<std::uint32_t> choices) {
    // The remainder keeps any number within the list: 7 with five choices takes index 2. The cast
    // to an unsigned type does the same for negative numbers.
    return Color::Hex(choices.begin()[std::size_t(number) % choices.size()]);
}

void DrawWindow(Painter& painter) {
    // The green strip follows the pale blocks and covers their feet; the bar and the frame come
    // after the view they enclose.
    painter.Rectangle({{0.2f, 0.4f}, {0.8f, 0.86f}}, Color::Hex(0xB5DCF5))
        .Rectangle({{0.26f, 0.4f}, {0.35f, 0.68f}}, Color::Hex(0xEEF3F7))
        .Rectangle({{0.38f, 0.4f}, {0.46f, 0.61f}}, Color::Hex(0xD9E3EB))
        .Rectangle({{0.64f, 0.4f}, {0.74f, 0.72f}}, Color::Hex(0xEEF3F7))
        .Rectangle({{0.2f, 0.4f}, {0.8f, 0.52f}}, Color::Hex(0x8DBB78))
        .Line({{0.5f, 0.4f}, {0.5f, 0.86f}}, 0.016f, colors::White)
        .Frame({{0.18f, 0.38f}, {0.82f, 0.88f}}, 0.025f, colors::White);
    // Last, because these side strips overlap the edges of the frame.
    for (float left : {0.12f, 0.78f})
        painter.Rectangle(Rect::FromSize({left, 0.31f}, {0.1f, 0.6f}), Color::Hex(0xD8CBB8), 0.015f);
}

void DrawSofa(Painter& painter, Color cloth) {
    const Color shade = Lerp(cloth, colors::Black, 0.18f);
    painter.Rectangle({{0.24f, 0.24f}, {0.76f, 0.46f}}, shade, 0.04f)
        .Rectangle({{0.24f, 0.21f}, {0.76f, 0.33f}}, cloth, 0.03f)
        .Rectangle({{0.3f, 0.32f}, {0.4f, 0.42f}}, Color::Hex(0xF6E3B4), 0.025f)
        .Rectangle({{0.6f, 0.32f}, {0.7f, 0.42f}}, Color::Hex(0xFAF7F0), 0.025f);
    // The arms reach 0.03 into the body at either end, so they must follow it.
    for (float left : {0.19f, 0.73f})
        painter.Rectangle(Rect::FromSize({left, 0.2f}, {0.08f, 0.18f}), shade, 0.03f);
}

}  // namespace

Image DrawLivingRoom(int number, int side) {
    // With lists of three, two and five colours, the combinations repeat after 30 numbers.
    Painter painter(IVec2(side), Pick(number, {0xF3EDE4, 0xE9EEF0, 0xF1E9DD}));
    painter.Rectangle({{0, 0}, {1, 0.3f}}, Pick(number, {0xCFA779, 0xB98D62}))
        .Ellipse({0.5f, 0.15f}, {0.38f, 0.1f}, Color::Hex(0xEDE6DA));
    DrawWindow(painter);
    // After the window, since the back of the sofa rises to 0.46 and hides the window's lower edge
    // at 0.38.
    DrawSofa(painter, Pick(number, {0x5E8C8A, 0x6F7FA6, 0xC2825F, 0x8E969C, 0x8FA371}));

    // The legs come before the table top, which covers their upper ends.
    for (float x : {0.42f, 0.58f})
        painter.Line({{x, 0.09f}, {x, 0.17f}}, 0.015f, Color::Hex(0x6B4E34));
    return painter.Ellipse({0.5f, 0.17f}, {0.13f, 0.03f}, Color::Hex(0x8A6543))
        .Ellipse({0.91f, 0.42f}, {0.065f, 0.13f}, Color::Hex(0x5C9160))
        .Rectangle({{0.87f, 0.21f}, {0.95f, 0.31f}}, colors::White, 0.015f)
        .ToImage();
}

Image DrawPortrait(int number) {
    const Color skin = Color::Hex(0xF2CDAE), hair = Pick(number, {0x2E2623, 0x4A3428, 0x3A3A40});
    const bool longHair = number % 2 == 0;

    // Four backgrounds, three hair colours and two hair lengths repeat together after 12 numbers.
    // Hair and clothes both have three choices, so a given hair colour comes with the same clothes
    // each time.
    Painter painter(Size, Pick(number, {0xDCEBF0, 0xF3E6D8, 0xE3E3F5, 0xE0EEDD}));
    // Long hair lies behind everything else, so the neck, head and shoulders are drawn over it.
    if (longHair)
        painter.Rectangle({{0.27f, 0.28f}, {0.73f, 0.84f}}, hair, 0.2f);
    return painter.Ellipse({0.5f, 0}, {0.42f, 0.3f}, Pick(number, {0x2F3E5C, 0x55606B, 0x3D5A57}))
        .Polygon({{0.5f, 0.04f}, {0.62f, 0.29f}, {0.38f, 0.29f}}, colors::White)
        .Rectangle({{0.43f, 0.22f}, {0.57f, 0.44f}}, Lerp(skin, hair, 0.1f), 0.07f)
        .Circle({0.5f, 0.65f}, 0.21f, hair)
        .Ellipse({0.5f, 0.55f}, {0.175f, 0.21f}, skin)
        .Ellipse({0.46f, 0.74f}, {0.15f, 0.075f}, hair, 15)
        .Circle({0.43f, 0.57f}, 0.017f, hair)
        .Circle({0.57f, 0.57f}, 0.017f, hair)
        .Line({{0.445f, 0.46f}, {0.48f, 0.438f}, {0.52f, 0.438f}, {0.555f, 0.46f}}, 0.014f, Color::Hex(0xB5655A))
        .ToImage();
}

}  // namespace plinth::sample
