/*
 * Moves pictures to the GPU and tracks what there is out of date. A texture holds its pixels, the
 * file they came from, or both for a while; `Upload` sends whichever is at hand and then drops the
 * pixels if the file can supply them again. `SetPixels` and `EditRows` only mark rows as stale,
 * for a later `Upload` to send. Smaller levels are made here by halving, from a whole image in
 * `Send` or from bands of decoded rows in `Stream`. The GL calls act on the bound texture, so
 * `Upload` binds it first.
 */
#include "engine/render/Texture.h"

#include "engine/async/Workers.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace plinth::inline engine {
namespace {

// Masks and ramps are ruined by losing levels, and save nothing.
constexpr int SmallestReducedSide = 64;

// Rows sent to the GPU at once by `Stream`.
constexpr int BandRows = 64;

// Averages two by two pixels, channel by channel. Adding 2 rounds to nearest: 1, 2, 2 and 2 give 9
// / 4 = 2. The size of `into` must be a multiple of `Channels`, or the loop would step over its
// end.
template <int Channels>
void HalveRows(const std::uint8_t* lower, const std::uint8_t* upper, int step, std::span<std::uint8_t> into) {
    for (std::uint8_t* to = into.data(); to != into.data() + into.size(); lower += 2 * step, upper += 2 * step) {
        for (int i = 0; i < Channels; ++i)
            *to++ = std::uint8_t((lower[i] + lower[i + step] + upper[i] + upper[i + step] + 2) / 4);
    }
}

// Rounds down but never below 1, so 5 x 1 becomes 2 x 1 and the chain ends at 1 x 1.
IVec2 HalfSize(IVec2 size) {
    return {std::max(size.x / 2, 1), std::max(size.y / 2, 1)};
}

Image HalfOf(IVec2 size, PixelFormat format) {
    const IVec2 half = HalfSize(size);
    return Image(half.x, half.y, format);
}

/// A row of the half-sized level, `into`, from two neighbouring rows of a picture `width` pixels wide.
void HalveInto(std::span<std::uint8_t> into, PixelFormat format, std::span<const std::uint8_t> lower,
               std::span<const std::uint8_t> upper, int width) {
    const auto halveRows = format == PixelFormat::R8 ? HalveRows<1> : HalveRows<4>;
    // The format's value serves as the bytes per pixel. In a picture one pixel wide a step of 0
    // averages the pixel with itself instead of reading past the row.
    halveRows(lower.data(), upper.data(), width > 1 ? int(format) : 0, into);
}

Image Halved(const Image& source) {
    Image half = HalfOf(source.Size(), source.Format());
    // With an odd height above 1 the last row is left out: 5 rows make 2, from rows 0 and 1, then
    // 2 and 3. A single row is paired with itself.
    for (int y = 0; y < half.Height(); ++y)
        HalveInto(half.Row(y), half.Format(), source.Row(2 * y), source.Row(std::min(2 * y + 1, source.Height() - 1)),
                  source.Width());
    return half;
}

GLenum Layout(PixelFormat format) {
    return format == PixelFormat::R8 ? GL_RED : GL_RGBA;
}

GLint StorageOf(PixelFormat format) {
    return format == PixelFormat::R8 ? GL_R8 : GL_RGBA8;
}

void SendLevel(const Image& image, int level) {
    glTexImage2D(GL_TEXTURE_2D, level, StorageOf(image.Format()), image.Width(), image.Height(), 0,
                 Layout(image.Format()), GL_UNSIGNED_BYTE, image.Bytes().data());
}

/// `level` as level `index`, and each smaller one after it.
void SendLevels(const Image& level, int index) {
    SendLevel(level, index);
    Image smaller;
    // `next` may point at `smaller` itself; that is fine, as `Halved` finishes its result before
    // the assignment replaces the source. A 4 x 2 picture gives levels 4 x 2, 2 x 1 and 1 x 1.
    for (const Image* next = &level; std::max(next->Width(), next->Height()) > 1;)
        SendLevel(*(next = &(smaller = Halved(*next))), ++index);
}

// The GPU's limit holds whatever the mip limit says. With two levels to skip, a side of 1024 comes
// down to 256, but one of 128 stops at 64.
bool IsLeftOut(IVec2 size, int maxSide, int skippedLevels) {
    const int side = std::max(size.x, size.y);
    return side > maxSide || (skippedLevels > 0 && side > SmallestReducedSide);
}

/// Leaves out the largest `skippedLevels` levels, and any more that the GPU cannot hold. Halving here is many times
/// faster than a software driver's own way, which is to draw each level; only the level sent and the next are held.
void Send(const Image& image, bool mipmaps, int skippedLevels) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    Image smaller;
    const Image* level = &image;
    // The count may fall below zero while a picture is still too large for the GPU; `IsLeftOut`
    // treats that as nothing left to skip.
    for (; IsLeftOut(level->Size(), maxSide, skippedLevels); --skippedLevels)
        level = &(smaller = Halved(*level));

    if (!mipmaps || image.Empty())
        return SendLevel(*level, 0);
    SendLevels(*level, 0);
}

}  // namespace

Texture::Texture(Image image, Sampling sampling) : image(std::move(image)), sampling(sampling) {
    // The parameter of the same name has been moved from by now, so the size comes from the
    // member.
    size = this->image.Size();
}

std::shared_ptr<Texture> Texture::Decode(std::string file, PixelFormat format, Sampling sampling) {
    // Decoded before the file is moved into the texture, so a file that fails leaves no texture
    // behind.
    Image pixels = Image::Decode(file, format);
    return Decoded(std::move(pixels), std::move(file), sampling);
}

std::shared_ptr<Texture> Texture::Decoded(Image pixels, std::string file, Sampling sampling) {
    auto texture = Encoded(std::move(file), pixels.Size(), pixels.Format(), sampling);
    texture->image = std::move(pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::Encoded(std::string file, IVec2 size, PixelFormat format, Sampling sampling) {
    std::shared_ptr<Texture> texture(new Texture(size, sampling));
    texture->kept = std::make_shared<KeptFile>(std::move(file), format);
    return texture;
}

void Texture::FreePixels() {
    // Without a file these pixels may be the only copy, so they stay.
    if (kept)
        image = Image();
}

Task<> Texture::DecodeAhead(std::shared_ptr<Texture> texture) {
    const auto isWanted = [&] { return texture->kept && texture->image.Empty() && !texture->object; };
    if (!isWanted())
        co_return;

    // The worker holds on to the file, as the texture may change or go meanwhile.
    Image pixels = co_await RunOnWorker([file = texture->kept] { return Image::Decode(file->bytes, file->format); });
    // Asked again after the wait: the texture may have been drawn or given other pixels meanwhile,
    // and this result is then dropped.
    if (isWanted())
        texture->image = std::move(pixels);
}

Image Texture::SetPixels(Image pixels) {
    // Existing storage can be reused only for the same size and format. With a kept file the held
    // image may be empty, so its format proves nothing and the storage goes too.
    if (kept || pixels.Size() != size || pixels.Format() != image.Format())
        object = {};

    // Otherwise `Upload` would free the new pixels and later bring back the old picture from the
    // file.
    kept = nullptr;
    Image replaced = std::exchange(image, std::move(pixels));
    size = image.Size();
    EditRows(0, size.y);
    return replaced;
}

Image& Texture::EditRows(int firstRow, int rowCount) {
    const int begin = std::clamp(firstRow, 0, image.Height());
    const int end = std::clamp(firstRow + rowCount, begin, image.Height());

    // Equal ends mean that nothing is stale. Otherwise the range grows to cover both edits: rows 2
    // to 3 and then 10 to 11 make 2 to 12, end excluded, so the untouched rows between are sent as
    // well.
    staleBegin = staleBegin == staleEnd ? begin : std::min(staleBegin, begin);
    staleEnd = std::max(staleEnd, end);
    revision = NextRevision();
    return image;
}

void Texture::Destroy() {
    MarkDestroyed();
    object = {};
}

void Texture::Unload() {
    if (kept)
        object = {};
}

bool Texture::IsUploaded(int mipLimit) const {
    // A new mip limit makes a mipmapped texture out of date, even with no row changed.
    return object && staleBegin == staleEnd && (!sampling.mipmaps || uploadedMipLimit == mipLimit);
}

void Texture::Upload(int mipLimit) {
    // Settled before `object` is made below. With mipmaps an edit also changes the smaller levels,
    // so everything is sent again.
    const bool onlyRowsChanged = object && !sampling.mipmaps;
    if (!object)
        object = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, object.Name());

    if (onlyRowsChanged) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleBegin, size.x, staleEnd - staleBegin, Layout(image.Format()),
                        GL_UNSIGNED_BYTE, image.Row(staleBegin).data());
    } else {
        // The filter comes first: it tells the driver whether to make room for smaller levels.
        ApplySampling();
        if (image.Empty() && kept)
            Stream(*kept, sampling.mipmaps ? mipLimit : 0);
        else
            Send(image, sampling.mipmaps, sampling.mipmaps ? mipLimit : 0);
        if (kept)
            image = Image();
    }

    staleBegin = staleEnd = 0;
    uploadedMipLimit = mipLimit;
}

void Texture::Stream(const KeptFile& file, int skippedLevels) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    // Bands start from the full-sized level, so a picture that must lose levels takes the
    // whole-image way.
    if (IsLeftOut(size, maxSide, skippedLevels))
        return Send(Image::Decode(file.bytes, file.format), sampling.mipmaps, skippedLevels);

    // Every level is made room for first, then filled a band at a time as the rows come.
    std::vector<LevelBands> levels;
    // Sides of 300 x 100 give nine levels down to 1 x 1; without mipmaps the loop stops after the
    // first.
    for (IVec2 side = size;; side = HalfSize(side)) {
        glTexImage2D(GL_TEXTURE_2D, GLint(levels.size()), StorageOf(file.format), side.x, side.y, 0,
                     Layout(file.format), GL_UNSIGNED_BYTE, nullptr);
        levels.emplace_back(int(levels.size()), side, file.format);
        if (!sampling.mipmaps || std::max(side.x, side.y) == 1)
            break;
    }

    Image::DecodeRows(file.bytes, file.format, [&](int y, std::span<const std::uint8_t> row) {
        // `Take` writes at `y` unchecked, so a row out of turn or of another width has to be
        // stopped here.
        if (!levels.front().Expects(y, row))
            throw ImageError("the file no longer holds the picture that it was checked as");
        levels.front().Take(y, row, std::span(levels).subspan(1));
    });
}

// Rows count from the bottom while bands are filled from the top. A height of 100 gives rows 36 to
// 99 and then 0 to 35, the second using only part of `band`.
Texture::LevelBands::LevelBands(int level, IVec2 size, PixelFormat format)
    : level(level),
      size(size),
      band(size.x, std::min(BandRows, size.y), format),
      bandTop(size.y),
      bandBottom(std::max(size.y - BandRows, 0)) {}

bool Texture::LevelBands::Expects(int y, std::span<const std::uint8_t> row) const {
    // After the last band both ends are 0, so no further row fits.
    return y >= bandBottom && y < bandTop && row.size() == band.Row(0).size();
}

void Texture::LevelBands::Take(int y, std::span<const std::uint8_t> row, std::span<LevelBands> smaller) {
    std::ranges::copy(row, band.Row(y - bandBottom).begin());
    // The rows come from the top down, so a row of the next level is whole once the lower of its pair has come.
    if (!smaller.empty() && y % 2 == 0 && y / 2 < smaller.front().size.y) {
        halved.resize(smaller.front().band.Row(0).size());
        const std::span<const std::uint8_t> upper = y + 1 < size.y ? std::span<const std::uint8_t>(above) : row;
        HalveInto(halved, band.Format(), row, upper, size.x);
        // Each level has its own `halved`, so the row passed down stays intact while smaller
        // levels fill theirs.
        smaller.front().Take(y / 2, halved, smaller.subspan(1));
    }
    // Kept only after the halving above, which still needed the previous row here.
    if (!smaller.empty())
        above.assign(row.begin(), row.end());

    // Row 0 completes a row in every smaller level too, so each one sends its last band by the
    // time the picture ends.
    if (y == bandBottom) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, bandBottom, size.x, bandTop - bandBottom, Layout(band.Format()),
                        GL_UNSIGNED_BYTE, band.Bytes().data());
        bandTop = bandBottom;
        bandBottom = std::max(bandTop - BandRows, 0);
    }
}

void Texture::ApplySampling() const {
    const bool linear = sampling.filter == TextureFilter::Linear;
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    const GLint mipFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = sampling.wrap == ImageWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Without mipmaps only level 0 exists, and a mipmap filter would make the texture incomplete.
    // Magnifying has no mipmap filters in GL.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace plinth::inline engine
