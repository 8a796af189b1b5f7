#pragma once

#include "engine/assets/Image.h"
#include "engine/async/Task.h"
#include "engine/render/gl/GlObject.h"
#include "engine/scene/Ref.h"
#include "engine/util/Revision.h"

#include <memory>
#include <string>

namespace plinth::inline engine {

class AssetSource;

enum class TextureFilter { Nearest, Linear };

/// How a texture is read.
struct Sampling {
    ImageWrap wrap = ImageWrap::Repeat;
    TextureFilter filter = TextureFilter::Linear;
    /// Only textures with mipmaps obey the global mip limit.
    bool mipmaps = true;

    /// For a picture that is shown at about its own size.
    static constexpr Sampling Flat() { return {ImageWrap::Clamp, TextureFilter::Linear, false}; }
};

/// A picture for shaders. It needs no graphics context: it goes to the GPU when first drawn, and again after a change.
/// Shaders read the bytes as they are, so colours arrive in sRGB and an `R8` picture as (r, 0, 0, 1).
/// A `Ref` to one keeps its identity, so it can be a key, and tests false once the texture is destroyed.
class Texture : public TrackedAsset {
public:
    explicit Texture(Image image, Sampling sampling = {});
    virtual ~Texture() = default;

    /// Frees its GPU storage and makes it read as none: materials no longer give it to shaders, and `Ref`s to it test
    /// false. Whoever still draws it directly has it sent to the GPU again.
    void Destroy();
    /// Frees the GPU storage of a picture kept as its file, which is decoded again when next drawn; others keep theirs.
    void Unload();

    /// From a PNG or JPEG file, or a JSON file that names one and says how to read it.
    static std::shared_ptr<Texture> Load(AssetSource& source, const std::string& path);
    /// From the bytes of a PNG or JPEG file, which it keeps in place of the pixels once those are on the GPU.
    /// Throws `ImageError`.
    static std::shared_ptr<Texture> Decode(std::string file, PixelFormat format, Sampling sampling);
    /// From `pixels` already decoded from `file` (on a worker, say); like `Decode`, it keeps the file in their place.
    static std::shared_ptr<Texture> Decoded(Image pixels, std::string file, Sampling sampling);
    /// From a file that `Image::Check` has passed at `size`, left undecoded until it is first drawn: for a picture
    /// that may never be shown, or is one of many.
    static std::shared_ptr<Texture> Encoded(std::string file, IVec2 size, PixelFormat format, Sampling sampling);

    /// For one that keeps its file, as those above and those of bundles do: frees the pixels until it is drawn, for a
    /// picture that shows only later.
    void FreePixels();
    /// Decodes again on a worker what `FreePixels` freed, so that the first drawing does not wait for it.
    static Task<> DecodeAhead(std::shared_ptr<Texture> texture);

    IVec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }

    /// Empty for a render texture, and for a file that has been drawn.
    const Image& Pixels() const { return image; }
    /// Gives back the pixels that it held, for a caller that would rather not free them where it is.
    Image SetPixels(Image pixels);
    /// For writing in place; only these rows are sent again. The size and format must stay.
    Image& EditRows(int firstRow, int rowCount);
    /// Moves on, to a value that no other texture has had, whenever its pixels are set or edited, so that what was
    /// drawn with it can tell that it is still current.
    std::uint64_t Revision() const { return revision; }

    const Sampling& GetSampling() const { return sampling; }

    std::string name;

protected:
    Texture(IVec2 size, Sampling sampling) : size(size), sampling(sampling) {}

    /// Makes `object` if it is missing or out of date, and leaves it bound to the active unit.
    virtual void Upload(int mipLimit);
    void ApplySampling() const;

    GlObject object;

private:
    friend class Gpu;

    bool IsUploaded(int mipLimit) const;

    /// A file that the picture can be decoded from again.
    struct KeptFile {
        std::string bytes;
        PixelFormat format;
    };

    /// Sends the file a band of rows at a time, each level made from the one above as its rows come, so that no level
    /// is ever held whole beside the driver's copy. One whose `skippedLevels` largest levels are left out is decoded
    /// whole.
    void Stream(const KeptFile& file, int skippedLevels);

    /// The rows of one level on their way to the GPU: the band not yet sent, the row above the last, whose pair makes
    /// a row of the next level, and that row.
    class LevelBands {
    public:
        LevelBands(int level, IVec2 size, PixelFormat format);

        /// Whether `row` fits as row `y` of the band now being filled.
        bool Expects(int y, std::span<const std::uint8_t> row) const;
        /// Keeps row `y`, passes on what it completes to the `smaller` levels, and sends the band once it is full.
        void Take(int y, std::span<const std::uint8_t> row, std::span<LevelBands> smaller);

    private:
        int level;
        IVec2 size;
        Image band;
        int bandTop, bandBottom;
        std::vector<std::uint8_t> above, halved;
    };

    Image image;
    std::shared_ptr<const KeptFile> kept;
    IVec2 size;
    Sampling sampling;
    int staleBegin = 0;
    int staleEnd = 0;
    int uploadedMipLimit = 0;
    std::uint64_t revision = NextRevision();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace plinth::inline engine
