#include "engine/render/Texture.h"

#include "engine/async/Workers.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace plinth::inline engine {
namespace {

// Masks and ramps are ruined by losing levels, and save nothing.
constexpr int SmallestReducedSide = 64;

template <int Channels>
void HalveRows(const std::uint8_t* lower, const std::uint8_t* upper, int step, std::span<std::uint8_t> into) {
    for (std::uint8_t* to = into.data(); to != into.data() + into.size(); lower += 2 * step, upper += 2 * step) {
        for (int i = 0; i < Channels; ++i)
            *to++ = std::uint8_t((lower[i] + lower[i + step] + upper[i] + upper[i + step] + 2) / 4);
    }
}

Image Halved(const Image& source) {
    Image half(std::max(source.Width() / 2, 1), std::max(source.Height() / 2, 1), source.Format());
    const auto halveRows = source.Format() == PixelFormat::R8 ? HalveRows<1> : HalveRows<4>;
    for (int y = 0; y < half.Height(); ++y)
        halveRows(source.Row(2 * y).data(), source.Row(std::min(2 * y + 1, source.Height() - 1)).data(),
                  source.Width() > 1 ? source.Channels() : 0, half.Row(y));
    return half;
}

GLenum Layout(const Image& image) {
    return image.Format() == PixelFormat::R8 ? GL_RED : GL_RGBA;
}

void SendLevel(const Image& image, int level) {
    glTexImage2D(GL_TEXTURE_2D, level, image.Format() == PixelFormat::R8 ? GL_R8 : GL_RGBA8, image.Width(),
                 image.Height(), 0, Layout(image), GL_UNSIGNED_BYTE, image.Bytes().data());
}

bool IsLeftOut(const Image& image, int maxSide, int skippedLevels) {
    const int side = std::max(image.Width(), image.Height());
    return side > maxSide || (skippedLevels > 0 && side > SmallestReducedSide);
}

/// Leaves out the largest `skippedLevels` levels, and any more that the GPU cannot hold. Halving here is many times
/// faster than a software driver's own way, which is to draw each level; only the level sent and the next are held.
void Send(const Image& image, bool mipmaps, int skippedLevels) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    Image smaller;
    const Image* level = &image;
    for (; IsLeftOut(*level, maxSide, skippedLevels); --skippedLevels)
        level = &(smaller = Halved(*level));

    if (!mipmaps || image.Empty())
        return SendLevel(*level, 0);
    for (int index = 0;; ++index) {
        SendLevel(*level, index);
        if (std::max(level->Width(), level->Height()) <= 1)
            break;
        level = &(smaller = Halved(*level));
    }
}

}  // namespace

Texture::Texture(Image image, Sampling sampling) : image(std::move(image)), sampling(sampling) {
    size = this->image.Size();
}

std::shared_ptr<Texture> Texture::Decode(std::string file, PixelFormat format, Sampling sampling) {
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
    texture->decodeAgain = [file = std::move(file), format] { return Image::Decode(file, format); };
    return texture;
}

void Texture::FreePixels() {
    if (decodeAgain)
        image = Image();
}

Task<> Texture::DecodeAhead(std::shared_ptr<Texture> texture) {
    const auto isWanted = [&] { return texture->decodeAgain && texture->image.Empty() && !texture->object; };
    if (!isWanted())
        co_return;

    // The worker decodes a copy of the file, as the texture may change or go meanwhile.
    Image pixels = co_await RunOnWorker(texture->decodeAgain);
    if (isWanted())
        texture->image = std::move(pixels);
}

void Texture::SetPixels(Image pixels) {
    if (decodeAgain || pixels.Size() != size || pixels.Format() != image.Format())
        object = {};

    decodeAgain = nullptr;
    image = std::move(pixels);
    size = image.Size();
    EditRows(0, size.y);
}

Image& Texture::EditRows(int firstRow, int rowCount) {
    const int begin = std::clamp(firstRow, 0, image.Height());
    const int end = std::clamp(firstRow + rowCount, begin, image.Height());

    staleBegin = staleBegin == staleEnd ? begin : std::min(staleBegin, begin);
    staleEnd = std::max(staleEnd, end);
    return image;
}

void Texture::Destroy() {
    MarkDestroyed();
    object = {};
}

void Texture::Unload() {
    if (decodeAgain)
        object = {};
}

bool Texture::IsUploaded(int mipLimit) const {
    return object && staleBegin == staleEnd && (!sampling.mipmaps || uploadedMipLimit == mipLimit);
}

void Texture::Upload(int mipLimit) {
    const bool onlyRowsChanged = object && !sampling.mipmaps;
    if (!object)
        object = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, object.Name());

    if (onlyRowsChanged) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleBegin, size.x, staleEnd - staleBegin, Layout(image), GL_UNSIGNED_BYTE,
                        image.Row(staleBegin).data());
    } else {
        // The filter comes first: it tells the driver whether to make room for smaller levels.
        ApplySampling();
        if (image.Empty() && decodeAgain)
            image = decodeAgain();
        Send(image, sampling.mipmaps, sampling.mipmaps ? mipLimit : 0);
        if (decodeAgain)
            image = Image();
    }

    staleBegin = staleEnd = 0;
    uploadedMipLimit = mipLimit;
}

void Texture::ApplySampling() const {
    const bool linear = sampling.filter == TextureFilter::Linear;
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    const GLint mipFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = sampling.wrap == ImageWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace plinth::inline engine
