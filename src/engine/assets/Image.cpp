/*
 * Holds the pixel storage of pictures: allocation within the size limits, access to single pixels
 * and bilinear sampling. Colours are floats outside and bytes inside, and `Pixel` and `SetPixel`
 * find their bytes through `Offset`, which checks the bounds.
 */
#include "engine/assets/Image.h"

#include <fmt/format.h>
#include <memory>
#include <sys/mman.h>

namespace plinth::inline engine {

namespace {

/// Faulting a large picture in by small pages takes longer than decoding it. Only a hint, so failure is ignored.
void PreferHugePages(void* memory, std::size_t size) {
    constexpr std::size_t HugePage = 2 << 20;
    // `std::align` moves `memory` up to a huge page boundary and shrinks `size` to match, or gives
    // null if no whole page fits. A 5 MiB buffer that starts 1 MiB past a boundary gets the hint
    // for its last 4 MiB.
    if (std::align(HugePage, HugePage, memory, size))
        madvise(memory, size - size % HugePage, MADV_HUGEPAGE);
}

// The comparison is false for NaN too, which therefore becomes 0.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? std::uint8_t(std::lrint(Clamp01(channel) * 255)) : 0;
}

/// The two pixels that a coordinate lies between, and the weight of the second.
struct Neighbours {
    int first;
    int second;
    float weight;
};

// Pixel centres lie at half steps, hence the 0.5. With size 4, coordinate 0 gives position -0.5,
// so `first` is -1 and the weight 0.5: `Repeat` blends pixels 3 and 0, `Clamp` uses pixel 0 twice.
// Infinity and NaN count as 0, since they have no valid conversion to `int`.
Neighbours FindNeighbours(float coordinate, int size, ImageWrap wrap) {
    const bool repeats = wrap == ImageWrap::Repeat;
    const float unit = !std::isfinite(coordinate) ? 0
                       : repeats                  ? coordinate - std::floor(coordinate)
                                                  : Clamp01(coordinate);
    const float position = unit * float(size) - 0.5f;
    const int first = int(std::floor(position));

    const auto inside = [&](int i) { return repeats ? (i + size) % size : std::clamp(i, 0, size - 1); };
    return {inside(first), inside(first + 1), position - float(first)};
}

}  // namespace

Image::Image(int width, int height, PixelFormat format) : width(width), height(height), format(format) {
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide || std::int64_t(width) * height > MaxPixels)
        throw ImageError(fmt::format("a picture of {} x {} pixels is not supported", width, height));

    // Reserving first lets the hint arrive before `resize` writes the zeros and so touches the
    // memory.
    bytes.reserve(RowSize() * height);
    PreferHugePages(bytes.data(), bytes.capacity());
    bytes.resize(RowSize() * height);
}

Image Image::Filled(int width, int height, Color color) {
    Image image(width, height);
    const std::uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < image.bytes.size(); ++i)
        image.bytes[i] = pixel[i % 4];
    return image;
}

Color Image::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &bytes[Offset(x, y)];
    if (format == PixelFormat::R8)
        return {pixel[0] / 255.f, 0, 0};
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Image::SetPixel(int x, int y, Color color) {
    const std::uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // An `R8` picture takes only the first byte, the red one.
    std::copy_n(pixel, Channels(), &bytes[Offset(x, y)]);
}

Color Image::Sample(Vec2 uv, ImageWrap wrap) const {
    if (Empty())
        return colors::Clear;

    const Neighbours x = FindNeighbours(uv.x, width, wrap), y = FindNeighbours(uv.y, height, wrap);
    return Lerp(Lerp(Pixel(x.first, y.first), Pixel(x.second, y.first), x.weight),
                Lerp(Pixel(x.first, y.second), Pixel(x.second, y.second), x.weight), y.weight);
}

std::size_t Image::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range(fmt::format("({}, {}) is outside a picture of {} x {}", x, y, width, height));
    // In an `RGBA8` picture 10 pixels wide, (3, 2) is at 2 * 40 + 3 * 4 = 92.
    return y * RowSize() + std::size_t(x) * Channels();
}

}  // namespace plinth::inline engine
