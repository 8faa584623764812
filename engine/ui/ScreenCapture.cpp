#include "engine/ui/ScreenCapture.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Png.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/UIPaint.h"
#include "engine/ui/Unmask.h"

namespace engine {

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
    UIPaintContext ctx{target, nullptr};
    for (const UIDrawEntry& e : UIDrawOrder::Get().Build()) {
        float alpha = CanvasGroup::EffectiveAlpha(e.graphic->transform());
        if (alpha <= 0) continue;
        ctx.camera = e.camera;
        UnmaskPaintGuard holes(target, *e.graphic, e.camera);  // leaves the graphic undrawn in its holes
        e.graphic->Paint(ctx, alpha);
    }
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    std::filesystem::path file(path);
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
