#include "ui/widgets/ImageLoader.h"

#include "engine/assets/AssetSource.h"
#include "engine/render/Texture.h"
#include "engine/system/Log.h"

namespace plinth::inline ui {

void ImageLoader::SetImage(const std::string& name, ImageView& image) {
    try {
        image.SetSprite({.name = name, .texture = BuiltInAssets().Load<Texture>("ui/textures/" + name + ".png")});
        image.SetEnabled(true);
    } catch (const AssetError& error) {
        image.SetSprite({});
        Log::Warning("{}", error.what());
    }
}

}  // namespace plinth::inline ui
