// Saves the picture of an image as a PNG file in the app's persistent data folder and loads it
// back into the image: the file is "<persistent data folder>/<picName>.png", 8-bit RGBA. Picture
// names must be plain file names (Paths::IsSafeName); another name is refused with an error line.
//
// Saving takes the size from `width` and `height`; when either is 0 both are replaced first, by the
// size of the object's ImageChange when it has one, else by its rectangle's size rounded to whole
// pixels (halves to even). The image's texture is drawn into a render target of its own size and
// the lower-left width x height of that is read back; where the sizes differ the overlap is copied
// (the rest of the new picture is transparent) and one warning says so. The file is replaced
// atomically. Nothing good is overwritten by nothing: without an image, a texture or a size above 0,
// one error line and the file stays as it was.
//
// Loading a missing file gives nothing and logs nothing. A file that cannot be read or decoded gives
// one error line with its path and the reason; the image keeps its sprite and the file stays until a
// save replaces it. A loaded picture sets `width` and `height` and is shown in the image as a sprite
// over the whole texture with its pivot at the lower-left corner.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

class Texture2DSL : public engine::Behaviour {
    ENGINE_COMPONENT(Texture2DSL, engine::Behaviour)
public:
    // How a save or a load went: `ok` when the file was written or a picture was read; `missing`
    // when a load found no file; otherwise `error` says what went wrong (already logged).
    struct Outcome {
        bool ok = false;
        bool missing = false;
        std::string error;
        explicit operator bool() const { return ok; }
    };

    std::string picName = "Test";
    int width = 0;
    int height = 0;
    bool autoLoad = true;  // load when the component starts
    engine::Event<> finEvent;
    engine::Ref<engine::Image> image;  // the own object's image when unset

    // Loads the file of picName and shows it in the image (when there is one).
    Outcome LoadTexture();
    // Reads the file of that name; width and height become the picture's size.
    std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& fileName);
    std::shared_ptr<engine::Texture2D> LoadTexture(const std::string& fileName, Outcome& outcome);
    // Saves the image's picture under picName.
    Outcome SaveTexture();
    // Encodes the texture as PNG and writes "<persistent data folder>/<fileName>.png".
    static Outcome SaveTextureToFile(const engine::Texture2D& texture, const std::string& fileName);
    // A new width x height texture holding the source as drawn into a render target of the
    // source's own size (the overlap; see above); nullptr (logged) for a size not above 0.
    static std::shared_ptr<engine::Texture2D> TextureToTexture2D(const engine::Texture2D& texture, int width, int height);
    std::shared_ptr<engine::Texture2D> TextureToTexture2D(const engine::Texture2D& texture) const;
    // The picture file's path; nothing (logged) for a name that is not a plain file name.
    static std::optional<std::string> PicturePath(const std::string& fileName);

    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<Texture2DSL>& t);

protected:
    void Start() override;

private:
    engine::Image* Image();
};
