#include "framework/net/TextureDownload.h"

#include "engine/async/Workers.h"
#include "framework/net/WebRequestOperation.h"

namespace plinth::inline framework {
namespace {

struct Picture {
    std::string file;
    Image pixels;
};

Task<Picture> DownloadPicture(std::string url, PixelFormat format) {
    WebRequestResult reply;
    try {
        reply = co_await WebRequestOperation(WebRequestMethod::Get, std::move(url)).SendWebRequest();
        co_return co_await RunOnWorker([file = std::move(reply.Text), format]() mutable {
            Image pixels = Image::Decode(file, format);
            return Picture{std::move(file), std::move(pixels)};
        });
    } catch (const WebRequestException& error) {
        throw WebRequestException(error.ResponseCode, error.Error);
    } catch (const ImageError& error) {
        throw WebRequestException(reply.ResponseCode, error.what());
    }
}

}  // namespace

Task<Image> DownloadImage(std::string url, PixelFormat format) {
    co_return (co_await DownloadPicture(std::move(url), format)).pixels;
}

Task<TexturePtr> DownloadTexture(std::string url, PixelFormat format, Sampling sampling) {
    Picture picture = co_await DownloadPicture(std::move(url), format);
    co_return Texture::Decoded(std::move(picture.pixels), std::move(picture.file), sampling);
}

}  // namespace plinth::inline framework
