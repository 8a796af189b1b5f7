/*
 * Fetches one picture and, if both it and its target are there at the end, puts it on the image as
 * a clamped texture.
 */
#include "modelhouse/screens/ModelhouseEventImage.h"

#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Texture.h"
#include "engine/system/Log.h"
#include "framework/net/TextureDownload.h"
#include "framework/net/WebRequestException.h"

namespace plinth::modelhouse {

// Taken by value, because the coroutine may run on after the caller's strings are gone.
Task<bool> LoadEventImage(Ref<RawImage> image, std::string endpoint, std::string file) {
    std::optional<Image> picture;
    try {
        picture = co_await DownloadImage(endpoint + "/modelhouse/event_images/" + file);
    } catch (const WebRequestException& error) {
        Log::Warning("No event picture {}: {}", file, error.what());
    }
    // Checked after the wait, since the image may have gone during the download.
    if (!picture || !image)
        co_return false;
    image->SetTexture(std::make_shared<Texture>(std::move(*picture), Sampling{ImageWrap::Clamp}));
    image->Object().SetActive(true);
    co_return true;
}

}  // namespace plinth::modelhouse
