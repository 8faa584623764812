/*
 * Paints the UI's graphics into a texture and, on request, saves that picture as a PNG.
 * CaptureScreenshot uses the CaptureScreenshotAsTexture overload without arguments, which picks a
 * background and hands it to the other one; that one makes the screen-sized picture and calls
 * Compose. Compose walks the draw order once with a single paint context, whose camera and clip
 * are set again for each graphic drawn. Settings and glyphs sit in an engine service, so they
 * outlast a single capture.
 */
#include "engine/ui/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Png.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GlyphRaster.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/UIPaint.h"
#include "engine/ui/Unmask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {
// The settings and the glyph cache of one engine's captures.
struct CaptureService : Service {
    CaptureSettings settings;
    GlyphRaster glyphs;
};

CaptureService& State() { return Engine::Get().GetService<CaptureService>(); }

// Label type in screen pixels: a line of 16 with character cells 9 wide, on a plate 3 wider all round.
constexpr float kLabelLine = 16, kLabelCell = 9, kLabelPad = 3;

// Whether the image shows a placeholder sprite: its rectangle of its texture holds one colour. Gives
// that colour.
bool PlaceholderColour(const Image& image, Color32& colour) {
    const Sprite* sprite = image.sprite().get();
    if (!sprite || !sprite->texture()) return false;
    const Texture2D& tex = *sprite->texture();
    const Rect r = sprite->rect();
    // Truncates to whole texels and clamps to the texture, giving half-open ranges: a rectangle
    // from 10.5 to 20 covers columns 10 to 19. An empty range returns before the first pixel is
    // read.
    const int x0 = std::max(0, static_cast<int>(r.xMin())), x1 = std::min(tex.width(), static_cast<int>(r.xMax()));
    const int y0 = std::max(0, static_cast<int>(r.yMin())), y1 = std::min(tex.height(), static_cast<int>(r.yMax()));
    if (x0 >= x1 || y0 >= y1) return false;
    const std::vector<Color32>& px = tex.Pixels();
    // Written before the check is finished, so callers may use the colour only when the result is
    // true.
    colour = px[static_cast<size_t>(y0) * tex.width() + x0];
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!(px[static_cast<size_t>(y) * tex.width() + x] == colour)) return false;
    return true;
}

// Writes the image's object name centred on it, white on a dark plate, at the image's alpha.
void PaintLabel(UIPaintContext& ctx, const Image& image, float groupAlpha) {
    Color32 colour;
    if (!PlaceholderColour(image, colour)) return;
    const float alpha = image.color().a * (colour.a / 255.0f) * groupAlpha;
    const RectTransform* rt = image.rectTransform();
    const std::string& name = image.gameObject()->name;
    if (alpha <= 0 || !rt || name.empty()) return;
    const Rect r = rt->rect();
    if (r.width == 0 || r.height == 0) return;
    // Screen pixels per local unit along the rectangle's sides.
    auto toScreen = [&](float x, float y) {
        return RectTransformUtility::WorldToScreenPoint(ctx.camera, rt->TransformPoint({x, y, 0}));
    };
    const Vector2 origin = toScreen(r.x, r.y);
    // Scale is measured per axis, because the object may be stretched: 200 units shown across 100
    // pixels give 0.5 pixels per unit. Zero sizes were turned away above, which keeps this
    // division defined.
    const float pxX = (toScreen(r.x + r.width, r.y) - origin).Magnitude() / std::fabs(r.width);
    const float pxY = (toScreen(r.x, r.y + r.height) - origin).Magnitude() / std::fabs(r.height);
    if (!(pxX > 0 && pxY > 0 && std::isfinite(pxX) && std::isfinite(pxY))) return;

    // Dividing by the scale turns pixel sizes into local units, so the type keeps its size on
    // screen: at 0.5 pixels per unit a 9 pixel cell is 18 units wide.
    const float cellW = kLabelCell / pxX, lineH = kLabelLine / pxY;
    const float width = cellW * Text::CharacterCount(name);
    const Vector2 centre = r.center();
    const float left = centre.x - width * 0.5f, top = centre.y + lineH * 0.5f;
    // Local y grows upwards, so the plate starts at its lower edge. At one pixel per unit a
    // four-character name is 36 by 16 and its plate 42 by 22.
    const Rect plate{left - kLabelPad / pxX, top - lineH - kLabelPad / pxY, width + 2 * kLabelPad / pxX,
                     lineH + 2 * kLabelPad / pxY};
    const Color plateColour{0, 0, 0, 0.6f * alpha};
    ctx.Fill(*rt, plate, [&](float, float) { return plateColour; });
    const Color ink{1, 1, 1, alpha};
    float x = left;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(name[i]);
        // Skips UTF-8 continuation bytes, so x advances once per character: a three-byte Chinese
        // character takes one cell, not three.
        if ((ch & 0xC0) == 0x80) continue;
        if (ch != ' ' && ch != '\t') PaintCharacter(ctx, *rt, {x, top, cellW, lineH}, CodePointAt(name, i), ink);
        x += cellW;
    }
}
}  // namespace

CaptureSettings& ScreenCapture::settings() { return State().settings; }

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor() : Color::black();
    return CaptureScreenshotAsTexture(bg);
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(Color background) {
    auto tex = std::make_shared<Texture2D>(Screen::width(), Screen::height(), Color32::From(background));
    tex->name = "Screenshot";
    Compose(*tex);
    tex->Apply();
    return tex;
}

void ScreenCapture::Compose(Texture2D& target) {
    CaptureService& state = State();
    // Set again for every capture, which is how a changed font setting reaches the next one.
    state.glyphs.SetFontFile(state.settings.fontFile);
    const bool labels = state.settings.labels;
    UIPaintContext ctx{target, nullptr, &state.glyphs};
    for (const UIDrawEntry& e : UIDrawOrder::Get().Build()) {
        float alpha = CanvasGroup::EffectiveAlpha(e.graphic->transform());
        if (alpha <= 0) continue;
        ctx.camera = e.camera;
        // The guard lives until the end of this loop pass, so it spans the label as well as the
        // graphic.
        UnmaskPaintGuard holes(target, *e.graphic, e.camera);  // leaves the graphic undrawn in its holes
        ctx.clipped = RectMask2D::ClipRect(*e.graphic, e.camera, ctx.clip);  // only inside its masks
        e.graphic->Paint(ctx, alpha);
        // Painted before the next entry, so graphics further to the front still cover the label.
        if (labels)
            if (const auto* image = dynamic_cast<const Image*>(e.graphic)) PaintLabel(ctx, *image, alpha);
    }
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    std::filesystem::path file(path);
    // The file name is checked before anything is composed; a refused name costs no capture.
    if (file.is_relative()) {
        auto inData = Paths::PathInFolder(Paths::persistentDataPath(), path);
        if (!inData) {
            Log::Error("Screen capture: not a plain file name: " + path);
            return false;
        }
        file = *inData;
    }
    auto tex = CaptureScreenshotAsTexture();
    Png::SaveResult r = Png::Save(*tex, file);
    if (!r) {
        Log::Error("Screen capture: " + r.error);
        return false;
    }
    return true;
}

}  // namespace engine
