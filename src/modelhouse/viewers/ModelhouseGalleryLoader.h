#pragma once

#include "engine/async/Task.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "modelhouse/viewers/ModelhouseResort.h"

#include <map>
#include <span>

namespace plinth::inline framework {
class PlinthDataProvider;
}

namespace plinth::modelhouse {

/// How many photos an area has; its files are named after the area.
struct GalleryImageFileInfo {
    ResortAreaNames prefixFileName = ResortAreaNames::Tower;
    int fileCount = 0;

    void Describe(Fields& fields);
};

/// Where an area's icon and its photo `number`, counted from 1, lie under the stage's asset endpoint.
std::string GalleryIconPath(ResortAreaNames area);
std::string GalleryPhotoPath(ResortAreaNames area, int number);

/// Downloads the icon and the photos of the resort's areas into memory, all of an area's photos at once, keeps them
/// per area in file order and lets them go together. A file that does not come, or is no picture, is left out without
/// a word. Each is kept as its file until it is first shown, so that an area's photos never lie decoded side by side.
class ModelhouseGalleryLoader : public Component {
public:
    void Construct(const PlinthDataProvider& dataProvider) { LaunchOptionsProvider = &dataProvider; }
    void Describe(Fields& fields) override;

    /// Starts loading what the area lacks; `loadComplete` tells when it is done. Loads that overlap share the flag:
    /// each clears it as it starts and sets it as it ends.
    void LoadTextures(int resortAreaIndex);
    /// Null without an icon.
    TexturePtr GetButtonTexture(ResortAreaNames area) const;
    /// In file order; empty when none came.
    std::span<const TexturePtr> GetGalleryTextures(ResortAreaNames area) const;
    bool ExistGalleryTexture(ResortAreaNames area, int number) const;
    /// Lets every picture go, and drops the loads under way, whose pictures never arrive.
    void ClearTextures();
    void AddButtonTexture(ResortAreaNames area, TexturePtr texture);
    void AddWindowViewTexture(ResortAreaNames area, TexturePtr texture);

    std::vector<GalleryImageFileInfo> galleryImageFileInfos;
    bool loadComplete = true;

private:
    Task<> LoadGalleryTextures(int resortAreaIndex);
    Task<> LoadButtonTexture(ResortAreaNames area);
    Task<> LoadGalleryTexture(ResortAreaNames area, int number);
    /// Null when it did not come.
    Task<TexturePtr> Download(std::string path);

    std::map<ResortAreaNames, TexturePtr> buttonImages;
    std::map<ResortAreaNames, std::vector<TexturePtr>> galleryTextures;
    const PlinthDataProvider* LaunchOptionsProvider = nullptr;
};

}  // namespace plinth::modelhouse
