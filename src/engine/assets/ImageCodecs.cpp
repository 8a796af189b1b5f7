#include "engine/assets/Image.h"

#include "engine/util/Finally.h"

#include <cstdio>
#include <cstring>
#include <fmt/format.h>
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

// Both libraries want error handlers that do not return. Ours throw, which unwinds through their frames just as their
// own longjmp would, and also runs our destructors.

namespace plinth::inline engine {

namespace {

constexpr std::string_view PngSignature = "\x89PNG", JpegSignature = "\xff\xd8";

/// What a decoder gives: the picture, or only its size when it was read through a single row.
struct Decoded {
    Image image;
    IVec2 size;
};

/// Where a file's rows go: all into a picture, or each in turn through one row.
Image Target(int width, int height, PixelFormat format, bool whole) {
    if (!whole && (height > Image::MaxSide || std::int64_t(width) * height > Image::MaxPixels))
        throw ImageError(fmt::format("a picture of {} x {} pixels is not supported", width, height));
    return Image(width, whole ? height : std::min(height, 1), format);
}

/// Fills `image` from the top with `height` rows from `readRow`, which delivers RGBA unless `sourceChannels` is 1.
/// An `image` one row high takes each row in turn, and passes it to `sink` if there is one.
template <class ReadRow>
void ReadRows(Image& image, int height, int sourceChannels, ReadRow readRow, const Image::RowSink& sink = {}) {
    std::vector<std::uint8_t> wide(std::size_t(image.Width()) * sourceChannels);
    for (int y = height - 1; y >= 0; --y) {
        const std::span<std::uint8_t> row = image.Row(std::min(y, image.Height() - 1));
        if (sourceChannels == image.Channels()) {
            readRow(row.data());
        } else {
            readRow(wide.data());
            for (std::size_t x = 0; x < row.size(); ++x)
                row[x] = wide[x * sourceChannels];
        }
        if (sink)
            sink(y, row);
    }
}

void ThrowPngError(png_structp, png_const_charp message) {
    throw ImageError(std::string("PNG: ") + message);
}

void ReadPngBytes(png_structp png, png_bytep target, png_size_t size) {
    auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (size > rest.size())
        png_error(png, "the file is cut short");

    std::memcpy(target, rest.data(), size);
    rest.remove_prefix(size);
}

Image RedChannel(const Image& source) {
    Image red(source.Width(), source.Height(), PixelFormat::R8);
    for (std::size_t i = 0; i < red.Bytes().size(); ++i)
        red.Bytes()[i] = source.Bytes()[i * source.Channels()];
    return red;
}

Decoded DecodePng(std::string_view file, PixelFormat format, bool whole, const Image::RowSink& sink) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowPngError, [](auto, auto) {});
    png_infop info = png_create_info_struct(png);
    const Finally cleanUp{[&] { png_destroy_read_struct(&png, &info, nullptr); }};

    png_set_read_fn(png, &file, ReadPngBytes);
    png_read_info(png, info);
    const int width = int(png_get_image_width(png, info)), height = int(png_get_image_height(png, info));

    png_set_expand(png);
    png_set_strip_16(png);
    if (format == PixelFormat::RGBA8 || (png_get_color_type(png, info) & PNG_COLOR_MASK_COLOR)) {
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
    } else {
        png_set_strip_alpha(png);
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);

    // The passes of an interlaced file build on each other, so all of its channels are needed until the last.
    const bool interlaced = passes > 1;
    Image image = interlaced ? Image(width, height, PixelFormat(channels)) : Target(width, height, format, whole);
    for (int pass = 0; pass < passes; ++pass)
        ReadRows(
            image, height, channels, [&](std::uint8_t* row) { png_read_row(png, row, nullptr); },
            interlaced ? Image::RowSink() : sink);
    if (interlaced && image.Format() != format)
        image = RedChannel(image);
    if (interlaced && sink) {
        for (int y = height - 1; y >= 0; --y)
            sink(y, image.Row(y));
    }
    if (!whole)
        return {{}, {width, height}};
    return {std::move(image), {width, height}};
}

void ThrowJpegError(j_common_ptr codec) {
    char message[JMSG_LENGTH_MAX];
    codec->err->format_message(codec, message);
    throw ImageError(std::string("JPEG: ") + message);
}

jpeg_error_mgr* ThrowingErrors(jpeg_error_mgr& errors) {
    jpeg_std_error(&errors);
    errors.error_exit = ThrowJpegError;
    errors.emit_message = [](j_common_ptr codec, int) {
        // The library only warns of a file that is cut short, and fills the rest with grey.
        if (codec->err->msg_code == JWRN_JPEG_EOF)
            ThrowJpegError(codec);
    };
    return &errors;
}

Decoded DecodeJpeg(std::string_view file, PixelFormat format, bool whole, const Image::RowSink& sink) {
    jpeg_error_mgr errors;
    jpeg_decompress_struct jpeg{.err = ThrowingErrors(errors)};
    jpeg_create_decompress(&jpeg);
    const Finally cleanUp{[&] { jpeg_destroy_decompress(&jpeg); }};

    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&jpeg, TRUE);
    const IVec2 size{int(jpeg.image_width), int(jpeg.image_height)};
    Image image = Target(size.x, size.y, format, whole);

    jpeg.out_color_space = format == PixelFormat::R8 && jpeg.num_components == 1 ? JCS_GRAYSCALE : JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    ReadRows(
        image, size.y, jpeg.output_components, [&](std::uint8_t* row) { jpeg_read_scanlines(&jpeg, &row, 1); }, sink);
    return {whole ? std::move(image) : Image(), size};
}

Decoded DecodeFile(std::string_view file, PixelFormat format, bool whole, const Image::RowSink& sink = {}) {
    if (file.starts_with(PngSignature))
        return DecodePng(file, format, whole, sink);
    if (file.starts_with(JpegSignature))
        return DecodeJpeg(file, format, whole, sink);
    throw ImageError("the file is neither a PNG nor a JPEG picture");
}

}  // namespace

Image Image::Decode(std::string_view file, PixelFormat format) {
    return DecodeFile(file, format, true).image;
}

IVec2 Image::Check(std::string_view file) {
    return DecodeFile(file, PixelFormat::RGBA8, false).size;
}

IVec2 Image::DecodeRows(std::string_view file, PixelFormat format, const RowSink& sink) {
    return DecodeFile(file, format, false, sink).size;
}

std::string Image::EncodePng() const {
    // Several times as fast as the default level, for files that are about a tenth larger.
    constexpr int CompressionLevel = 3;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowPngError, [](auto, auto) {});
    png_infop info = png_create_info_struct(png);
    const Finally cleanUp{[&] { png_destroy_write_struct(&png, &info); }};

    std::string file;
    const auto append = [](png_structp writer, png_bytep data, png_size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
    };
    png_set_write_fn(png, &file, append, [](png_structp) {});
    png_set_compression_level(png, CompressionLevel);
    png_set_IHDR(png, info, width, height, 8, format == PixelFormat::R8 ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

    png_write_info(png, info);
    for (int y = height - 1; y >= 0; --y)
        png_write_row(png, Row(y).data());
    png_write_end(png, info);
    return file;
}

std::string Image::EncodeJpeg(int quality) const {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg{.err = ThrowingErrors(errors)};
    jpeg_create_compress(&jpeg);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    const Finally cleanUp{[&] {
        jpeg_destroy_compress(&jpeg);
        std::free(data);
    }};

    jpeg_mem_dest(&jpeg, &data, &size);
    jpeg.image_width = width;
    jpeg.image_height = height;
    jpeg.input_components = Channels();
    jpeg.in_color_space = format == PixelFormat::R8 ? JCS_GRAYSCALE : JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = height - 1; y >= 0; --y) {
        auto* row = const_cast<std::uint8_t*>(Row(y).data());
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace plinth::inline engine
