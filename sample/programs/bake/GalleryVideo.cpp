#include "sample/programs/bake/GalleryVideo.h"

#include "content/modelhouse/gallery/Pictures.h"
#include "sample/programs/bake/Mp4Writer.h"

namespace plinth::sample {
namespace {

constexpr IVec2 Size{360, 640};
constexpr int FramesPerSecond = 30, Frames = 150, PaintingSide = 1024;
// The title fades in over this share of the run, after the first.
constexpr float TitleFrom = 0.3f, TitleTo = 0.55f;

/// The share of the painting's height in view, from the whole of it to a closer look at the towers.
float ViewHeight(float progress) {
    return Lerp(1.f, 0.72f, SmoothStep(0, 1, progress));
}

Color Sample(const Image& image, Vec2 at) {
    const Vec2 pixel = glm::clamp(at * Vec2(image.Size()) - 0.5f, Vec2(0), Vec2(image.Size() - 2));
    const IVec2 corner(pixel);
    const Vec2 share = pixel - Vec2(corner);
    const auto row = [&](int y) { return Lerp(image.Pixel(corner.x, y), image.Pixel(corner.x + 1, y), share.x); };
    return Lerp(row(corner.y), row(corner.y + 1), share.y);
}

}  // namespace

void WriteGalleryVideo(const std::filesystem::path& path) {
    using Face = content::modelhouse::Lettering::Face;
    const content::modelhouse::Lettering lettering;
    const Image painting = content::modelhouse::Harbour(PaintingSide, false).ToImage();

    content::Painter titles(Size, Color::Hex(0xFFFFFF, 0));
    const Color clear = Color::Hex(0xFFFFFF, 0), veil = Color::Hex(0xFFFFFF, 0.6f);
    titles.Rectangle({{0, 0.64f}, {1, 0.76f}}, content::LinearGradient({0, 0.64f}, clear, {0, 0.76f}, veil));
    titles.Rectangle({{0, 0.76f}, {1, 0.9f}}, content::LinearGradient({0, 0.9f}, clear, {0, 0.76f}, veil));
    lettering.DrawCentred(titles, Size, "코르반타 하버뷰", {180, 520}, 40, Color::Hex(0x1E2430), Face::Bold);
    lettering.DrawCentred(titles, Size, "분양 갤러리에 오신 것을 환영합니다", {180, 482}, 17, Color::Hex(0x4B5563));
    const Image title = titles.ToImage();

    std::filesystem::create_directories(path.parent_path());
    Mp4Writer video(path, Size, FramesPerSecond);
    Image frame(Size.x, Size.y);
    for (int i = 0; i < Frames; ++i) {
        const float progress = float(i) / float(Frames - 1);
        // The view is as tall as the picture allows and keeps the phone's shape; it closes in on the middle tower.
        const float height = ViewHeight(progress), width = height * float(Size.x) / float(Size.y);
        const Vec2 corner{0.5f - width / 2, Lerp(0.f, 0.18f, SmoothStep(0, 1, progress))};
        const float fade = SmoothStep(0, 1, InverseLerp(TitleFrom, TitleTo, progress));
        for (int y = 0; y < Size.y; ++y)
            for (int x = 0; x < Size.x; ++x) {
                const Vec2 at = corner + (Vec2(x, y) + 0.5f) / Vec2(Size) * Vec2(width, height);
                const Color over = title.Pixel(x, y);
                frame.SetPixel(x, y, Lerp(Sample(painting, at), over.WithAlpha(1), over.a * fade));
            }
        video.Add(frame);
    }
    video.Finish();
}

}  // namespace plinth::sample
