/*
 * Fetches a picture in a coroutine and puts it into the raw image as a new texture. A failed web
 * request ends as a warning in the log; other exceptions go on to whoever awaits the task.
 */
#include "ui/widgets/UrlImage.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"
#include "engine/system/Log.h"
#include "framework/net/TextureDownload.h"
#include "framework/net/WebRequestException.h"

namespace plinth::inline ui {

Task<> UrlImage::GetTexture() {
    const Ref<RawImage> image = Object().Require<RawImage>();
    try {
        Image picture = co_await DownloadImage(url);
        // The image may have been destroyed while the download was awaited.
        if (image)
            image->SetTexture(std::make_shared<Texture>(std::move(picture)));
    } catch (const WebRequestException& error) {
        Log::Warning("{}", error.what());
    }
}

void UrlImage::Describe(Fields& fields) {
    fields("url", url);
}

}  // namespace plinth::inline ui
