/*
 * Moves a picture between an image component and a PNG file. Both directions turn the name into a
 * path through PicturePath, so a refused name never reaches the disk. Loading decodes the file,
 * keeps its size in width and height and hands a sprite to the image. Saving takes the texture of
 * the image's sprite, copies it at width x height and encodes the copy. The two size fields are
 * shared, so a load decides the size that a later save uses.
 */
#include "foundation/saveload/Texture2DSL.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Png.h"
#include "engine/io/RenderTexture.h"
#include "engine/io/Texture.h"
#include "engine/ui/Image.h"
#include "interaction/reveal/ImageChange.h"

using engine::Texture2D;

namespace {
// Logs and reports in one step, so callers just pass the outcome on. The log call must stay ahead
// of the move, after which the text can no longer be relied on.
Texture2DSL::Outcome Failed(std::string error) {
    engine::Log::Error(error);
    Texture2DSL::Outcome o;
    o.error = std::move(error);
    return o;
}

std::string Size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }
}  // namespace

void Texture2DSL::Reflect(engine::TypeBuilder<Texture2DSL>& t) {
    t.Method("Finish", &Texture2DSL::Finish).Method("Play", &Texture2DSL::Play);
}

void Texture2DSL::Start() {
    if (autoLoad) LoadTexture();
}

// An unset reference is filled by searching the own object and then kept; when nothing is found it
// stays unset, so the next call searches again.
engine::Image* Texture2DSL::Image() {
    if (!image) image = GetComponent<engine::Image>();
    return image.Get();
}

std::optional<std::string> Texture2DSL::PicturePath(const std::string& fileName) {
    if (!engine::Paths::IsSafeName(fileName)) {
        // A name may contain a zero character; the log line shows the part in front of it. Without
        // one, find gives npos and substr takes the whole name.
        engine::Log::Error("Texture2DSL: the picture name \"" + fileName.substr(0, fileName.find('\0')) +
                           "\" is refused: it must be a plain file name");
        return std::nullopt;
    }
    return engine::Paths::PathInFolder(engine::Paths::persistentDataPath(), fileName + ".png");
}

// ---------------------------------------------------------------- loading

std::shared_ptr<Texture2D> Texture2DSL::LoadTexture(const std::string& fileName) {
    Outcome ignored;
    return LoadTexture(fileName, ignored);
}

std::shared_ptr<Texture2D> Texture2DSL::LoadTexture(const std::string& fileName, Outcome& outcome) {
    // The caller may pass an outcome used before, so old flags and texts are cleared before any
    // early return.
    outcome = {};
    const std::optional<std::string> path = PicturePath(fileName);
    if (!path) {
        // PicturePath has already logged the refusal, so the error is filled in directly; going
        // through Failed would log it a second time.
        outcome.error = "the picture name \"" + fileName + "\" is refused";
        return nullptr;
    }
    if (!engine::Files::Exists(*path)) {
        outcome.missing = true;
        return nullptr;
    }
    engine::Png::DecodeResult decoded = engine::Png::Load(*path);
    if (!decoded.ok()) {
        outcome = Failed("Texture2DSL: cannot read the picture " + *path + ": " + decoded.error);
        return nullptr;
    }
    decoded.texture->name = fileName;
    decoded.texture->Apply();
    // The size fields change only after a successful decode, so a missing or unreadable file
    // leaves the earlier size in place.
    width = decoded.texture->width();
    height = decoded.texture->height();
    outcome.ok = true;
    return decoded.texture;
}

Texture2DSL::Outcome Texture2DSL::LoadTexture() {
    Outcome outcome;
    std::shared_ptr<Texture2D> texture = LoadTexture(picName, outcome);
    if (!texture) return outcome;
    // Without an image the load still counts as ok: the size fields are set and only the display
    // is left out.
    if (engine::Image* target = Image()) {
        const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        target->SetSprite(engine::Sprite::Create(texture, whole, {0, 0}));
    }
    return outcome;
}

// ---------------------------------------------------------------- saving

std::shared_ptr<Texture2D> Texture2DSL::TextureToTexture2D(const Texture2D& texture, int width, int height) {
    if (width <= 0 || height <= 0 || texture.width() <= 0 || texture.height() <= 0) {
        engine::Log::Error("Texture2DSL: cannot copy a " + Size(texture.width(), texture.height()) + " picture into " +
                           Size(width, height) + ": sizes must be above 0");
        return nullptr;
    }
    // The source drawn into a cleared target of its own size, then the lower-left corner read back.
    engine::RenderTexture target(texture.width(), texture.height());
    target.Blit(texture, 0, 0);
    auto copy = std::make_shared<Texture2D>(width, height);
    // The smaller side wins on each axis: a 300 x 100 source copied into 200 x 150 gives w = 200
    // and h = 100, so the upper 50 rows of the copy receive no pixels. Reading past either texture
    // is avoided this way.
    const int w = std::min(width, texture.width()), h = std::min(height, texture.height());
    if (w != width || h != height || w != texture.width() || h != texture.height())
        engine::Log::Warning("Texture2DSL: the picture is " + Size(texture.width(), texture.height()) + " and is copied into " +
                             Size(width, height) + "; only the overlap, " + Size(w, h) + ", is kept");
    target.ReadPixels(engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), *copy, 0, 0);
    copy->Apply();
    return copy;
}

std::shared_ptr<Texture2D> Texture2DSL::TextureToTexture2D(const Texture2D& texture) const {
    return TextureToTexture2D(texture, width, height);
}

Texture2DSL::Outcome Texture2DSL::SaveTextureToFile(const Texture2D& texture, const std::string& fileName) {
    const std::optional<std::string> path = PicturePath(fileName);
    if (!path) {
        Outcome o;
        o.error = "the picture name \"" + fileName + "\" is refused";
        return o;
    }
    const engine::Png::SaveResult saved = engine::Png::Save(texture, *path);
    if (!saved.ok()) return Failed("Texture2DSL: cannot save the picture " + *path + ": " + saved.error);
    engine::Log::Info(engine::Paths::persistentDataPath() + "/" + fileName);
    Outcome o;
    o.ok = true;
    return o;
}

// Every check that can refuse comes before the file is touched. The size is settled last, since it
// may have to be derived from other components.
Texture2DSL::Outcome Texture2DSL::SaveTexture() {
    const std::string refused = "Texture2DSL \"" + picName + "\": nothing is saved, ";
    engine::Image* source = Image();
    if (!source) return Failed(refused + "there is no image");
    const std::shared_ptr<engine::Sprite>& sprite = source->sprite();
    if (!sprite || !sprite->texture()) return Failed(refused + "the image shows no picture");
    const Texture2D& picture = *sprite->texture();
    if (picture.width() <= 0 || picture.height() <= 0) return Failed(refused + "the image's picture is empty");
    // One 0 is enough to replace both: 300 x 0 on an 80 x 60 rectangle saves 80 x 60, not 300 x
    // 60. The result stays in the fields, so later saves reuse it. A negative size is not replaced
    // unless the other side is 0, and is refused below.
    if (width == 0 || height == 0) {
        if (const auto* reveal = GetComponent<ImageChange>()) {
            width = reveal->width;
            height = reveal->height;
        } else if (const auto* rect = dynamic_cast<const engine::RectTransform*>(transform())) {
            width = engine::Mathf::RoundToInt(rect->rect().width);
            height = engine::Mathf::RoundToInt(rect->rect().height);
        }
    }
    if (width <= 0 || height <= 0) return Failed(refused + "the size " + Size(width, height) + " is not above 0");
    const std::shared_ptr<Texture2D> copy = TextureToTexture2D(picture);  // both sizes are above 0: never fails
    return SaveTextureToFile(*copy, picName);
}
