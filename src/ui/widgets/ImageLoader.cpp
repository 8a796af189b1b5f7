/*
 * Looks a sprite up by name in a built-in template and gives it to an image, which is enabled only
 * if it then has a sprite.
 */
#include "ui/widgets/ImageLoader.h"

#include "engine/assets/AssetSource.h"
#include "ui/core/SpriteStore.h"

namespace plinth::inline ui {

void ImageLoader::SetImage(std::string_view name, ImageView& image) {
    image.SetSprite(BuiltInAssets().Template("ui/Sprites.json").Require<SpriteStore>().Named(name));
    if (image.GetSprite())
        image.SetEnabled(true);
}

}  // namespace plinth::inline ui
