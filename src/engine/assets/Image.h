#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plinth::inline engine {

/// Each value is the number of bytes in a pixel. Alpha is straight.
enum class PixelFormat { R8 = 1, RGBA8 = 4 };

/// What lies beyond the edge of a picture.
enum class ImageWrap { Clamp, Repeat };

/// A picture that cannot be decoded, or is too large.
struct ImageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A picture in main memory, safe to make and use on any thread.
///
/// Row 0 is the BOTTOM row and rows have no padding, so the bytes go to and from OpenGL as they are, and (u, v) = (0,
/// 0) is the bottom left corner. The codecs turn files, which start at the top, the right way up.
class Image {
public:
    static constexpr int MaxSide = 16384;
    static constexpr std::int64_t MaxPixels = 8192 * 8192;

    Image() = default;
    /// All bytes zero. Throws `ImageError` for a negative size or one beyond the limits.
    Image(int width, int height, PixelFormat format = PixelFormat::RGBA8);
    static Image Filled(int width, int height, Color color);

    /// Reads the bytes of a PNG or JPEG file, or throws `ImageError`. `R8` keeps the red channel, or the grey,
    /// without ever holding the picture in full colour.
    static Image Decode(std::string_view file, PixelFormat format = PixelFormat::RGBA8);
    /// Reads the file through as `Decode` would, and throws as it would, but holds a row of pixels at a time (all of
    /// an interlaced PNG): for a file that is kept for later. Gives its size.
    static IVec2 Check(std::string_view file);
    /// Takes each row of a decoded file, by its index, from the top of the picture down.
    using RowSink = std::function<void(int y, std::span<const std::uint8_t> row)>;
    /// Decodes as `Decode` would, but gives each row in turn to `sink` and holds only one (all of an interlaced PNG),
    /// for a picture that goes elsewhere a row at a time. Gives its size.
    static IVec2 DecodeRows(std::string_view file, PixelFormat format, const RowSink& sink);
    std::string EncodePng() const;
    /// Quality from 1 to 100. Alpha is dropped.
    std::string EncodeJpeg(int quality = 75) const;

    int Width() const { return width; }
    int Height() const { return height; }
    IVec2 Size() const { return {width, height}; }
    bool Empty() const { return bytes.empty(); }
    PixelFormat Format() const { return format; }
    int Channels() const { return int(format); }

    std::span<std::uint8_t> Bytes() { return bytes; }
    std::span<const std::uint8_t> Bytes() const { return bytes; }
    std::span<std::uint8_t> Row(int y) { return Bytes().subspan(y * RowSize(), RowSize()); }
    std::span<const std::uint8_t> Row(int y) const { return Bytes().subspan(y * RowSize(), RowSize()); }

    /// An `R8` pixel reads as (r, 0, 0, 1). Both throw `std::out_of_range` outside the picture.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Bilinear, as the GPU samples: the centre of pixel x is at u = (x + 0.5) / width.
    Color Sample(Vec2 uv, ImageWrap wrap = ImageWrap::Clamp) const;

    bool operator==(const Image&) const = default;

private:
    std::size_t RowSize() const { return std::size_t(width) * Channels(); }
    std::size_t Offset(int x, int y) const;

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA8;
    std::vector<std::uint8_t> bytes;
};

}  // namespace plinth::inline engine
