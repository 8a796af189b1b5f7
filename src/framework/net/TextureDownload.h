#pragma once

#include "engine/assets/Image.h"
#include "engine/async/Task.h"
#include "engine/render/Texture.h"

#include <string>

namespace plinth::inline framework {

/// Gets a PNG or JPEG in one try, and decodes it on a worker. Fails with a `WebRequestException` without text, also
/// when the reply is no image.
Task<Image> DownloadImage(std::string url, PixelFormat format = PixelFormat::RGBA8);
/// The same as a texture, which keeps the file rather than the pixels once they are on the GPU.
Task<TexturePtr> DownloadTexture(std::string url, PixelFormat format, Sampling sampling);
/// The same, but the worker only checks the file, which is decoded when first drawn: for pictures that may never be
/// shown, of which many would take much memory decoded.
Task<TexturePtr> DownloadTextureFile(std::string url, PixelFormat format, Sampling sampling);

}  // namespace plinth::inline framework
