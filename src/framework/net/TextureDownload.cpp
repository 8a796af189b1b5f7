#include "framework/net/TextureDownload.h"

#include "engine/async/Workers.h"
#include "framework/net/WebRequestOperation.h"

namespace plinth::inline framework {

namespace {

/// The reply's bytes and the pixels decoded from them.
Task<std::pair<std::string, Image>> DownloadFile(std::string url, PixelFormat format) {
    WebRequestResult reply;
    try {
        reply = co_await WebRequestOperation(WebRequestMethod::Get, std::move(url)).SendWebRequest();
        // The worker owns the bytes, for a download stopped meanwhile takes its frame with it.
        co_return co_await RunOnWorker([file = std::move(reply.Text), format]() mutable {
            Image pixels = Image::Decode(file, format);
            return std::pair{std::move(file), std::move(pixels)};
        });
    } catch (const WebRequestException& error) {
        throw WebRequestException(error.ResponseCode, error.Error);
    } catch (const ImageError& error) {
        throw WebRequestException(reply.ResponseCode, error.what());
    }
}

}  // namespace

Task<Image> DownloadImage(std::string url, PixelFormat format) {
    co_return (co_await DownloadFile(std::move(url), format)).second;
}

Task<TexturePtr> DownloadTexture(std::string url, Sampling sampling, PixelFormat format) {
    auto [file, pixels] = co_await DownloadFile(std::move(url), format);
    co_return Texture::Decoded(std::move(file), std::move(pixels), sampling);
}

}  // namespace plinth::inline framework
