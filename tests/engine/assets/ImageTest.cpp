/*
 * Sends a small colour ramp through the PNG and JPEG codecs and checks pixels, sizes, row order
 * and refusals. Rows are counted from the bottom in memory but from the top in a file, and several
 * cases depend on that turn.
 */
#include "engine/assets/Image.h"

#include <gmock/gmock.h>

namespace plinth {
namespace {

/// Red grows to the right and green upwards.
Image Ramp() {
    Image image(16, 16);
    // Steps of a fifteenth are exactly 17 of 255, and 0.6 is exactly 153, so the ramp can come
    // back from PNG without any rounding difference.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.SetPixel(x, y, {x / 15.f, y / 15.f, 0, 0.6f});
    return image;
}

TEST(Image, SurvivesBothCodecsInColourAndAsOneChannel) {
    EXPECT_EQ(Image::Decode(Ramp().EncodePng()), Ramp());
    EXPECT_NEAR(Image::Decode(Ramp().EncodeJpeg(95)).Pixel(3, 12).g, 0.8, 0.05);

    // One channel keeps red alone at a byte per pixel, 16 by 16 making 256. Encoded again it comes
    // back as grey.
    const Image red = Image::Decode(Ramp().EncodePng(), PixelFormat::R8);
    EXPECT_EQ(red.Bytes().size(), 256u);
    EXPECT_EQ(Image::Decode(red.EncodePng()).Pixel(3, 12), (Color{0.2f, 0.2f, 0.2f}));
    for (const std::string& file : {red.EncodePng(), red.EncodeJpeg(95), Ramp().EncodeJpeg(95)}) {
        EXPECT_NEAR(Image::Decode(file, PixelFormat::R8).Pixel(3, 12).r, 0.2, 0.05);
        EXPECT_EQ(Image::Check(file), IVec2(16, 16));
    }
}

TEST(Image, PutsTheFirstRowOfAFileAtTheTop) {
    using namespace std::string_view_literals;
    // The view literal keeps the length; a plain pointer to characters would end at the first zero
    // byte.
    const auto whiteOverBlack =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02"
        "\x08\x00\x00\x00\x00\xbc\xea\xe9\xfb\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00"
        "\x00\x03\x01\x01\x00\xc9\xfe\x92\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
    // The top row is the last one in memory, so white is in the second byte.
    EXPECT_EQ(Image::Decode(whiteOverBlack, PixelFormat::R8).Bytes()[1], 255);
}

TEST(Image, GivesTheRowsOfAFileOneAtATimeFromTheTopAsDecodeHasThem) {
    const Image red = Image::Decode(Ramp().EncodePng(), PixelFormat::R8);
    for (const auto& [file, format] :
         {std::pair(Ramp().EncodePng(), PixelFormat::RGBA8), std::pair(Ramp().EncodeJpeg(90), PixelFormat::RGBA8),
          std::pair(Ramp().EncodePng(), PixelFormat::R8), std::pair(red.EncodeJpeg(90), PixelFormat::R8)}) {
        const Image whole = Image::Decode(file, format);
        Image rows(whole.Width(), whole.Height(), format);
        std::vector<int> order;
        // The row number passed in is the one in memory, so it starts at the height less one and
        // falls, and the row can be copied straight to its place.
        EXPECT_EQ(Image::DecodeRows(file, format,
                                    [&](int y, std::span<const std::uint8_t> row) {
                                        order.push_back(y);
                                        std::ranges::copy(row, rows.Row(y).begin());
                                    }),
                  whole.Size());
        EXPECT_EQ(rows, whole);
        EXPECT_EQ(order.front(), whole.Height() - 1);
        EXPECT_TRUE(std::ranges::is_sorted(order, std::greater<>()));
    }
}

TEST(Image, RefusesDamagedAndHugeFiles) {
    const std::string png = Ramp().EncodePng(), jpeg = Ramp().EncodeJpeg();
    std::string huge = jpeg, tall = jpeg;
    // In a baseline JPEG the height and width come 5 bytes after the start of this marker: 2 for
    // the marker, 2 for a length and 1 for the precision. Both become 0xf001, which is 61441.
    huge.replace(huge.find("\xff\xc0") + 5, 4, "\xf0\x01\xf0\x01");
    tall.replace(tall.find("\xff\xc0") + 5, 4, "\xf0\x01\x00\x10");

    for (const std::string& file :
         {std::string("<html>"), png.substr(0, 60), jpeg.substr(0, jpeg.size() - 20), huge, tall}) {
        EXPECT_THROW(Image::Decode(file), ImageError);
        // Check has to notice the files cut short as well, so reading the size from the header is
        // not enough for it.
        EXPECT_THROW(Image::Check(file), ImageError);
    }
}

TEST(Image, SamplesBetweenPixelCentres) {
    Image image(2, 1, PixelFormat::R8);
    image.SetPixel(1, 0, colors::White);

    // The pixel centres lie at 0.25 and 0.75, black on the left and white on the right, so 0.5 is
    // an even mix. Repeating, 0 lies between the white pixel wrapped round and the black one, and
    // -0.25 is the same as 0.75. A NaN gives the left pixel's value.
    const std::tuple<float, ImageWrap, float> cases[] = {
        {0.25, ImageWrap::Clamp, 0}, {0.5, ImageWrap::Clamp, 0.5},  {7, ImageWrap::Clamp, 1},
        {0, ImageWrap::Repeat, 0.5}, {-0.25, ImageWrap::Repeat, 1}, {NAN, ImageWrap::Clamp, 0},
    };
    for (auto [u, wrap, red] : cases)
        EXPECT_EQ(image.Sample({u, 0.5}, wrap).r, red) << u;
}

}  // namespace
}  // namespace plinth
