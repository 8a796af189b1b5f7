/*
 * Puts a portrait from the web into an image view, one download at a time. Each `Show` stops the
 * earlier download first, so a late reply cannot cover the new agent's picture with the old one.
 */
#include "danji/screens/inquiry/AgentPicture.h"

#include "engine/net/Url.h"
#include "engine/render/Texture.h"
#include "framework/net/TextureDownload.h"
#include "framework/net/WebRequestException.h"

#include <fmt/format.h>

namespace plinth::danji {

void AgentPicture::Show(const std::string& url) {
    download.StopAll();
    view->SetSprite({});
    view->Object().SetActive(!url.empty());

    const Vec2 size = view->Transform().Size();
    // Any other non-empty address leaves the view active but blank.
    if (IsHttpUrl(url))
        download.Run(Download(fmt::format("{}?q=80&a=1&w={}&h={}&png=true", url, size.x, size.y)));
}

// Takes the address by value, since the caller's string may be gone once the coroutine has
// suspended.
Task<> AgentPicture::Download(std::string url) {
    try {
        Image picture = co_await DownloadImage(std::move(url));
        view->SetSprite(Sprite::Of(std::make_shared<Texture>(std::move(picture), Sampling{.wrap = ImageWrap::Clamp})));
    } catch (const WebRequestException&) {
        // The silhouette behind it will do.
    }
}

}  // namespace plinth::danji
