/*
 * Queues capture requests, serves them at the end of the frame, and exports or shares the
 * resulting pictures. Capture marks the manager as pending and adds it to a service, whose Tick
 * calls RunCapture on the queued managers that still exist. RunCapture composes the screen at most
 * once, scales it for each active resolution and stores the results there. ExportToFiles works
 * only from those stored pictures, so a capture has to run before it has anything to write.
 */
#include "engine/ui/ScreenshotManager.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Png.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// The managers waiting for the end of their frame, in the order they asked.
class ScreenshotService : public Service, public System {
public:
    ScreenshotService() { Engine::Get().AddSystem(Phase::EndOfFrame, this); }
    ~ScreenshotService() override {
        if (Engine::Exists()) Engine::Get().RemoveSystem(this);
    }
    void Tick(Phase) override {
        if (waiting_.empty()) return;
        std::vector<Ref<ScreenshotManager>> due;
        // Swapping also keeps the loop below on a list that no handler can grow while it is being
        // walked.
        due.swap(waiting_);  // requests made by the handlers wait for the next frame
        for (const Ref<ScreenshotManager>& ref : due)
            if (ScreenshotManager* m = ref.Get()) {
                // Caught per manager, so one that throws does not cost the others their capture.
                // The queue is already empty, so the failed one is not retried.
                try {
                    m->RunCapture();
                } catch (const std::exception& e) {
                    Log::Error(std::string("Screen capture: ") + e.what());
                }
            }
    }
    void Add(ScreenshotManager* m) { waiting_.emplace_back(m); }

private:
    std::vector<Ref<ScreenshotManager>> waiting_;
};

// Nearest sampling of the screen picture into the resolution's size.
std::shared_ptr<Texture2D> Scaled(const Texture2D& screen, int width, int height) {
    // Null means that no scaling is needed; the caller then makes a plain copy.
    if (width == screen.width() && height == screen.height()) return nullptr;
    auto out = std::make_shared<Texture2D>(width, height);
    const auto& src = screen.Pixels();
    auto& dst = out->MutablePixels();
    for (int y = 0; y < height; ++y) {
        // Multiplies in 64 bits to avoid overflow, then rounds down: from 1080 rows to 540, row
        // 539 reads row 1078. As y is below height, the result stays below the screen's height.
        const int sy = static_cast<int>((static_cast<long long>(y) * screen.height()) / height);
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>((static_cast<long long>(x) * screen.width()) / width);
            dst[static_cast<size_t>(y) * width + x] = src[static_cast<size_t>(sy) * screen.width() + sx];
        }
    }
    return out;
}

}  // namespace

bool ScreenshotManager::Capture() {
    if (pending_) return false;
    pending_ = true;
    Engine::Get().GetService<ScreenshotService>().Add(this);
    return true;
}

void ScreenshotManager::RunCapture() {
    // Cleared before anything can return or throw, so the manager accepts requests again,
    // including those made by the handlers below.
    pending_ = false;
    if (!isActiveAndEnabled()) return;
    ++captureCount_;
    const int screenW = Screen::width(), screenH = Screen::height();
    std::shared_ptr<Texture2D> screen;  // composed once, shared by the resolutions
    for (size_t i = 0; i < resolutions.size(); ++i) {
        if (!resolutions[i].active) continue;
        onResolutionCaptureStart.Invoke(&resolutions[i]);
        if (i >= resolutions.size()) break;  // a handler emptied the list
        // Taken only after the start event, since a handler that adds resolutions may move the
        // elements in memory.
        ScreenshotResolution& r = resolutions[i];
        // Composed after the first start event, so what that handler changes on screen is in the
        // picture; changes made by later handlers are not.
        if (!screen) {
            Camera* cam = Camera::main();
            screen = std::make_shared<Texture2D>(screenW, screenH,
                                                 Color32::From(cam ? cam->backgroundColor() : Color::black()));
            ScreenCapture::Compose(*screen);
        }
        // Each side falls back on its own and the aspect ratio is not kept: 960 by 0 on a 1920 by
        // 1080 screen gives 960 by 1080.
        const int w = r.width > 0 ? r.width : screenW, h = r.height > 0 ? r.height : screenH;
        std::shared_ptr<Texture2D> picture = Scaled(*screen, w, h);
        // A copy of its own, so naming or editing this picture leaves the shared one untouched for
        // the remaining resolutions.
        if (!picture) picture = std::make_shared<Texture2D>(*screen);
        picture->name = r.name;
        picture->Apply();
        // Stored before the end event, so its handlers can read or replace the picture.
        r.texture = std::move(picture);
        onResolutionCaptureEnd.Invoke(&r);
    }
    // Raised even when no resolution was active.
    onCaptureEnd.Invoke();
}

ScreenshotResolution* ScreenshotManager::GetFirstActiveResolution() {
    for (auto& r : resolutions)
        if (r.active) return &r;
    return nullptr;
}

std::shared_ptr<Texture2D> ScreenshotManager::GetLastScreenshotTexture() {
    ScreenshotResolution* r = GetFirstActiveResolution();
    // Can be null with an active resolution too, as long as no capture has filled it.
    return r ? r->texture : nullptr;
}

void ScreenshotManager::ReplaceTexture(ScreenshotResolution& resolution, std::shared_ptr<Texture2D> texture) {
    resolution.texture = std::move(texture);
}

std::string ScreenshotManager::ExportPath(const ScreenshotResolution& resolution) const {
    const std::string folder = exportFolder.empty() ? Paths::persistentDataPath() : exportFolder;
    auto path = Paths::PathInFolder(folder, resolution.name + ".png");
    return path ? *path : std::string();
}

int ScreenshotManager::ExportToFiles() {
    int written = 0;
    for (const auto& r : resolutions) {
        if (!r.active || !r.texture) continue;
        const std::string path = ExportPath(r);
        if (path.empty()) continue;  // logged by PathInFolder
        // With an error code the call does not throw; a folder that could not be made shows up as
        // a failed save below.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        Png::SaveResult saved = Png::Save(*r.texture, path);
        if (!saved) {
            Log::Error("Screenshot export: " + path + ": " + saved.error);
            continue;
        }
        Log::Info("Screenshot exported: " + path);
        ++written;
    }
    return written;
}

bool ScreenshotManager::ShareTexture(const Texture2D& texture, const std::string& fileName, const std::string& subject,
                                     const std::string& text) {
    auto path = Paths::PathInFolder(Paths::temporaryCachePath(), fileName);
    if (!path) return false;
    Png::SaveResult saved = Png::Save(texture, *path);
    if (!saved) {
        Log::Error("Screenshot share: " + *path + ": " + saved.error);
        return false;
    }
    Platform::Share(*path, subject, text);
    return true;
}

}  // namespace engine
