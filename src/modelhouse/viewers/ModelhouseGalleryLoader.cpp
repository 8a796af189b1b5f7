/*
 * Loads one resort area's gallery at a time into two maps keyed by area, one for icons and one for
 * photo lists. LoadTextures checks the index and starts a routine that fetches the icon, then the
 * photos together, sorts them and raises loadComplete. A photo's name holds its number counted
 * from 0, and the duplicate checks and the sorting both rest on that name. ClearTextures stops the
 * routines before it empties the maps.
 */
#include "modelhouse/viewers/ModelhouseGalleryLoader.h"

#include "engine/assets/Fields.h"
#include "engine/async/Combinators.h"
#include "engine/system/Log.h"
#include "engine/util/EnumNames.h"
#include "framework/lifecycle/PlinthDataProvider.h"
#include "framework/net/TextureDownload.h"
#include "framework/net/WebRequestException.h"

#include <fmt/format.h>

namespace plinth::modelhouse {

namespace {

constexpr std::string_view Folder = "/modelhouse/gallery_images/";

// Compares as numbers, because as text "10" would sort before "2". The name must be a number, or
// std::stoi throws.
int NumberOf(const Texture& photo) {
    return std::stoi(photo.name);
}

}  // namespace

void GalleryImageFileInfo::Describe(Fields& fields) {
    fields("prefixFileName", prefixFileName);
    fields("fileCount", fileCount);
}

std::string GalleryIconPath(ResortAreaNames area) {
    return fmt::format("{}buttons/{}_GalleryIcon.png", Folder, NameOf(area));
}

std::string GalleryPhotoPath(ResortAreaNames area, int number) {
    return fmt::format("{}{}_Gallery{}.jpg", Folder, NameOf(area), number);
}

void ModelhouseGalleryLoader::Describe(Fields& fields) {
    fields("galleryImageFileInfos", galleryImageFileInfos);
}

void ModelhouseGalleryLoader::LoadTextures(int resortAreaIndex) {
    // A bad index throws here, before the routine starts, so loadComplete keeps its value.
    if (resortAreaIndex < 0 || std::size_t(resortAreaIndex) >= galleryImageFileInfos.size())
        throw std::out_of_range(fmt::format("The gallery has no area {}", resortAreaIndex));
    StartRoutine(LoadGalleryTextures(resortAreaIndex));
}

Task<> ModelhouseGalleryLoader::LoadGalleryTextures(int resortAreaIndex) {
    loadComplete = false;
    // Copied, because the routine is suspended during the downloads and a reference would dangle
    // if the list were changed meanwhile.
    const GalleryImageFileInfo info = galleryImageFileInfos[std::size_t(resortAreaIndex)];
    co_await LoadButtonTexture(info.prefixFileName);

    std::vector<Task<>> photos;
    // A negative count becomes 0 here, since cast to an unsigned size it would ask for an enormous
    // reserve; the loop below then adds nothing.
    photos.reserve(std::size_t(std::max(info.fileCount, 0)));
    for (int number = 0; number < info.fileCount; ++number)
        photos.push_back(LoadGalleryTexture(info.prefixFileName, number));
    co_await WhenAll(std::move(photos));

    // Photos were appended in the order they arrived. Each area's list is sorted, not only the one
    // just loaded; lists already in order stay as they are.
    for (auto& [area, textures] : galleryTextures)
        std::ranges::stable_sort(textures, {}, [](const TexturePtr& photo) { return NumberOf(*photo); });
    loadComplete = true;
}

Task<> ModelhouseGalleryLoader::LoadButtonTexture(ResortAreaNames area) {
    // Only an icon that arrived is remembered, so a failed one is requested again by the next
    // load.
    if (buttonImages.contains(area))
        co_return;
    if (TexturePtr icon = co_await Download(GalleryIconPath(area))) {
        icon->name = NameOf(area);
        AddButtonTexture(area, std::move(icon));
    }
}

Task<> ModelhouseGalleryLoader::LoadGalleryTexture(ResortAreaNames area, int number) {
    if (ExistGalleryTexture(area, number))
        co_return;
    // Files count from 1 and names from 0: number 0 fetches "_Gallery1.jpg" and is kept under the
    // name "0".
    if (TexturePtr photo = co_await Download(GalleryPhotoPath(area, number + 1))) {
        // Named before it is added, because AddWindowViewTexture compares names to refuse
        // duplicates.
        photo->name = std::to_string(number);
        AddWindowViewTexture(area, std::move(photo));
    }
}

Task<TexturePtr> ModelhouseGalleryLoader::Download(std::string path) {
    const std::string endpoint = LaunchOptionsProvider ? LaunchOptionsProvider->Stage().AssetBundleEndPoint : "";
    // Without a provider or an endpoint there is nothing to ask, so the result is null with no
    // request made.
    if (endpoint.empty())
        co_return nullptr;
    // Only a WebRequestException turns into null; another exception passes on to the routine that
    // awaits this one.
    try {
        co_return co_await DownloadTextureFile(endpoint + path, PixelFormat::RGBA8, {.wrap = ImageWrap::Clamp});
    } catch (const WebRequestException&) {
        co_return nullptr;
    }
}

TexturePtr ModelhouseGalleryLoader::GetButtonTexture(ResortAreaNames area) const {
    const auto found = buttonImages.find(area);
    return found == buttonImages.end() ? nullptr : found->second;
}

// The span looks into the stored list, so it must not be held across a load or ClearTextures,
// either of which may move or free the elements.
std::span<const TexturePtr> ModelhouseGalleryLoader::GetGalleryTextures(ResortAreaNames area) const {
    const auto found = galleryTextures.find(area);
    return found == galleryTextures.end() ? std::span<const TexturePtr>{} : found->second;
}

bool ModelhouseGalleryLoader::ExistGalleryTexture(ResortAreaNames area, int number) const {
    const std::string name = std::to_string(number);
    return std::ranges::any_of(GetGalleryTextures(area), [&](const TexturePtr& photo) { return photo->name == name; });
}

void ModelhouseGalleryLoader::ClearTextures() {
    // What is still on its way belongs to an area that was left: it is dropped, not waited for.
    StopRoutines();
    // A stopped routine never reaches its last line, so the flag is raised here; otherwise whoever
    // waits for it would wait on.
    loadComplete = true;
    buttonImages.clear();
    galleryTextures.clear();
}

void ModelhouseGalleryLoader::AddButtonTexture(ResortAreaNames area, TexturePtr texture) {
    // The first icon of an area stays; a later one is dropped.
    buttonImages.try_emplace(area, std::move(texture));
}

void ModelhouseGalleryLoader::AddWindowViewTexture(ResortAreaNames area, TexturePtr texture) {
    std::vector<TexturePtr>& photos = galleryTextures[area];
    // Checked again on arrival, since two overlapping loads can both find the photo absent before
    // either has downloaded it.
    if (std::ranges::none_of(photos, [&](const TexturePtr& photo) { return photo->name == texture->name; }))
        photos.push_back(std::move(texture));
}

}  // namespace plinth::modelhouse
