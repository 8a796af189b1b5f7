/*
 * Builds materials and textures from asset files. Material::Load fills a local Material through
 * the handlers it gives to Fields, sends each entry of "properties" through ReadProperty, and
 * hands out a clone. Texture::Load asks FindPicture which picture to read and how, then uses
 * pixels that were decoded beforehand if their format fits, or decodes the file itself. An image
 * that cannot be decoded is reported as an AssetError, the type that ReadProperty catches.
 */
#include "engine/assets/DecodedFiles.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"
#include "engine/render/Material.h"
#include "engine/system/Log.h"

namespace plinth::inline engine {
namespace {

// The shape of the value picks the kind of property: 0.5 sets a float, a list or "#ff8800" sets a
// colour, and other text is taken as a texture.
void ReadProperty(Material& material, PropertyId id, const FieldValue& from) {
    if (from.IsNumber()) {
        material.SetFloat(id, from.As<float>());
    } else if (from.IsList() || from.Text().starts_with('#')) {
        material.SetColor(id, from.As<Color>());
    } else {
        try {
            material.SetTexture(id, from.As<TexturePtr>());
        } catch (const AssetError& error) {
            // A texture that fails to load is logged and its property left as it was, so the rest
            // of the material still loads.
            Log::ErrorOnce(error.what());
        }
    }
}

/// A picture file and how to read it.
struct PictureFile {
    std::string path;
    PixelFormat format = PixelFormat::RGBA8;
    Sampling sampling;
};

PictureFile FindPicture(AssetSource& source, const std::string& path) {
    // Any other path is the picture itself, read as RGBA8 with the default sampling.
    if (!path.ends_with(".json"))
        return {.path = path};

    std::string image;
    bool singleChannel = false, repeat = true, smooth = true, mipmaps = true;
    Fields fields;
    fields("image", image);
    fields("singleChannel", singleChannel);
    fields("repeat", repeat);
    fields("smooth", smooth);
    fields("mipmaps", mipmaps);
    fields.ReadFrom({source.ReadJson(path), source, path});

    return {image,
            singleChannel ? PixelFormat::R8 : PixelFormat::RGBA8,
            {repeat ? ImageWrap::Repeat : ImageWrap::Clamp, smooth ? TextureFilter::Linear : TextureFilter::Nearest,
             mipmaps}};
}

}  // namespace

MaterialPtr Material::Load(AssetSource& source, const std::string& path) {
    Material material;
    std::string name = std::filesystem::path(path).stem();

    Fields fields;
    // This overwrites the whole material, so it must run before the handlers that change it. The
    // name waits in a local and is set last for the same reason.
    fields.ReadOnly("base", [&](const FieldValue& from) { material = *source.Load<Material>(from.Text()); });
    fields("name", name);
    fields.ReadOnly("shader", [&](const FieldValue& from) { material.SetShader(from.Text()); });
    fields.ReadOnly("transparent", [&](const FieldValue& from) { material.SetTransparent(from.As<bool>()); });
    fields("queue", material.queue);
    fields("blend", material.state.blend);
    fields("cull", material.state.cull);
    fields("depthTest", material.state.depthTest);
    fields("depthWrite", material.state.depthWrite);
    fields("depthBias", material.state.depthBias);
    fields("colorWrite", material.state.colorWrite);
    fields.ReadOnly("keywords", [&](const FieldValue& from) {
        for (const FieldValue& keyword : from.Elements()) {
            // A keyword becomes a line of the shader, and a bundle holds data only.
            if (keyword.Text().empty() ||
                !std::ranges::all_of(keyword.Text(), [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
                keyword.Fail("a keyword is made of letters, digits and underscores");
            // Only switches on, so a keyword that the base has set stays set.
            material.SetKeyword(keyword.Text(), true);
        }
    });
    fields.ReadOnly("properties", [&](const FieldValue& from) {
        for (const auto& [key, value] : from.Members())
            ReadProperty(material, key, value);
    });
    fields.ReadFrom({source.ReadJson(path), source, path});

    material.name = std::move(name);
    return material.Clone();
}

TexturePtr Texture::Load(AssetSource& source, const std::string& path) {
    const PictureFile picture = FindPicture(source, path);
    std::string file = source.Read(picture.path);
    std::optional<Image> pixels = DecodedFiles::Take<Image>(source, picture.path);

    TexturePtr texture;
    // A .json that asks for R8 cannot use pixels decoded as RGBA8, so the file is then decoded
    // again.
    if (pixels && pixels->Format() == picture.format) {
        texture = Decoded(std::move(*pixels), std::move(file), picture.sampling);
    } else {
        try {
            texture = Decode(std::move(file), picture.format, picture.sampling);
        } catch (const ImageError& error) {
            throw AssetError(fmt::format("{}: {}", picture.path, error.what()));
        }
    }
    // The name comes from the picture, not the .json: "a.json" with the image "b.png" gives "b".
    texture->name = std::filesystem::path(picture.path).stem();
    return texture;
}

}  // namespace plinth::inline engine
