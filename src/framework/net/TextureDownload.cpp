/*
 * Fetches a picture and reads it on a worker, then hands it out as pixels, a decoded texture or a
 * still encoded one. The three entry points share one coroutine, which also turns image errors
 * into web request errors.
 */
#include "framework/net/TextureDownload.h"

#include "engine/async/Workers.h"
#include "framework/net/WebRequestOperation.h"

namespace plinth::inline framework {
namespace {

struct Picture {
    std::string file;
    Image pixels;
    IVec2 size;
};

/// Unless `decode`, the file is only checked, and the pixels stay empty.
Task<Picture> DownloadPicture(std::string url, PixelFormat format, bool decode = true) {
    // Declared outside the try so that the image handler can still read the response code: a page
    // served with 200 in place of a picture fails with 200.
    WebRequestResult reply;
    try {
        reply = co_await WebRequestOperation(WebRequestMethod::Get, std::move(url)).SendWebRequest();
        co_return co_await RunOnWorker([file = std::move(reply.Text), format, decode]() mutable {
            Picture picture{.file = std::move(file)};
            if (decode)
                picture.pixels = Image::Decode(picture.file, format);
            // Without decoding, the check supplies the size, which the encoded texture needs since
            // it has no pixels to ask.
            picture.size = decode ? picture.pixels.Size() : Image::Check(picture.file);
            return picture;
        });
    } catch (const WebRequestException& error) {
        // Thrown anew to leave out the reply's text.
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

Task<TexturePtr> DownloadTextureFile(std::string url, PixelFormat format, Sampling sampling) {
    Picture picture = co_await DownloadPicture(std::move(url), format, false);
    co_return Texture::Encoded(std::move(picture.file), picture.size, format, sampling);
}

}  // namespace plinth::inline framework
