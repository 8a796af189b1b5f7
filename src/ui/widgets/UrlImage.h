#pragma once

#include "engine/canvas/graphics/RawImage.h"

namespace plinth::inline ui {

/// Downloads the picture at its template's "url" into the raw image on its object.
class UrlImage : public Component {
public:
    /// A failure leaves the image as it is.
    Task<> GetTexture();

    void Describe(Fields& fields) override;

private:
    std::string url;
};

}  // namespace plinth::inline ui
