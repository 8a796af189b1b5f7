#include "engine/render/Texture.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace plinth::inline engine {
namespace {

// Masks and ramps are ruined by losing levels, and save nothing.
constexpr int SmallestReducedSide = 64;

Image Halved(const Image& source) {
    Image half(std::max(source.Width() / 2, 1), std::max(source.Height() / 2, 1), source.Format());
    const int channels = source.Channels();
    const int step = source.Width() > 1 ? channels : 0;

    for (int y = 0; y < half.Height(); ++y) {
        const auto lower = source.Row(2 * y);
        const auto upper = source.Row(std::min(2 * y + 1, source.Height() - 1));
        const auto row = half.Row(y);
        for (int i = 0; i < int(row.size()); ++i) {
            const int left = 2 * i - i % channels;
            row[i] = std::uint8_t((lower[left] + lower[left + step] + upper[left] + upper[left + step] + 2) / 4);
        }
    }
    return half;
}

GLenum Layout(const Image& image) {
    return image.Format() == PixelFormat::R8 ? GL_RED : GL_RGBA;
}

/// Leaves out the largest `skippedLevels` levels, and any more that the GPU cannot hold.
void Send(const Image& image, int skippedLevels) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    const int side = std::max(image.Width(), image.Height());
    if (side > maxSide || (skippedLevels > 0 && side > SmallestReducedSide))
        return Send(Halved(image), skippedLevels - 1);

    glTexImage2D(GL_TEXTURE_2D, 0, image.Format() == PixelFormat::R8 ? GL_R8 : GL_RGBA8, image.Width(), image.Height(),
                 0, Layout(image), GL_UNSIGNED_BYTE, image.Bytes().data());
}

}  // namespace

Texture::Texture(Image image, Sampling sampling) : image(std::move(image)), sampling(sampling) {
    size = this->image.Size();
}

void Texture::SetPixels(Image pixels) {
    if (pixels.Size() != size || pixels.Format() != image.Format())
        object = {};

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

void Texture::SetSampling(Sampling value) {
    sampling = value;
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
        Send(image, sampling.mipmaps ? mipLimit : 0);
        if (sampling.mipmaps && !image.Empty())
            glGenerateMipmap(GL_TEXTURE_2D);
        ApplySampling();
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
