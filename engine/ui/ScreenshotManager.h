// The screenshot package: captures of the screen at configured resolutions, each kept as a picture
// until the next capture, exported as PNG files and shared through the platform's share sheet.
//
// A resolution is a size (0 or less: the screen's), an active flag, the last picture taken at it and
// the name its export file gets (name + ".png"). `Capture()` asks for a capture of every active
// resolution; it runs at the end of the frame (the EndOfFrame phase, after LateUpdate, so the frame's
// changes are all on screen): for each active resolution in order the start event, the screen
// composed (`ScreenCapture::Compose`, at the screen's size, then scaled to the resolution by
// nearest sampling), the picture stored, the end event; then the capture-end event once. A handler
// may replace a resolution's picture (`ReplaceTexture`), remove itself from the event it is called
// from, or ask for a new capture (it runs at the end of the next frame). A request while one is
// waiting is refused (false). A manager destroyed or made inactive before its frame ends captures
// nothing.
//
// `ExportToFiles()` writes each active resolution's picture into the export folder (the setting
// `exportFolder`, empty: the persistent data folder; made when missing), atomically (Png::Save). A
// name that is not a plain file name, or a write that fails, is logged at error level and skipped.
// `ShareTexture` writes a picture to a file of the temporary cache folder and hands it to
// `Platform::Share`; nothing is shared when the file cannot be written.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/io/Texture.h"

namespace engine {

struct ScreenshotResolution {
    int width = 0;   // 0 or less: the screen's width at the capture
    int height = 0;  // 0 or less: the screen's height
    bool active = true;
    std::string name = "Screenshot";  // export file name without ".png"
    std::shared_ptr<Texture2D> texture;  // the last picture taken (null before the first)
};

class ScreenshotManager : public Behaviour {
    ENGINE_COMPONENT(ScreenshotManager, Behaviour)
public:
    ScreenshotManager() = default;
    ScreenshotManager(const ScreenshotManager&) = default;

    std::vector<ScreenshotResolution> resolutions{ScreenshotResolution{}};
    std::string exportFolder;  // empty: Paths::persistentDataPath()

    Event<ScreenshotResolution*> onResolutionCaptureStart;
    Event<ScreenshotResolution*> onResolutionCaptureEnd;
    Event<> onCaptureEnd;

    // Asks for a capture of the active resolutions at the end of this frame. False when one is
    // already waiting.
    bool Capture();
    bool isCapturePending() const { return pending_; }
    int captureCount() const { return captureCount_; }

    // The first active resolution, or null.
    ScreenshotResolution* GetFirstActiveResolution();
    // The picture of the first active resolution (the last one taken), or null.
    std::shared_ptr<Texture2D> GetLastScreenshotTexture();
    // Puts a picture in place of the resolution's (the old one is dropped).
    static void ReplaceTexture(ScreenshotResolution& resolution, std::shared_ptr<Texture2D> texture);

    // Writes the active resolutions' pictures; returns how many files were written.
    int ExportToFiles();
    // The path the resolution's picture exports to, or "" when its name cannot be a file name.
    std::string ExportPath(const ScreenshotResolution& resolution) const;

    // Writes the picture as PNG to `fileName` in the temporary cache folder, replacing an older file,
    // and opens the share sheet on it. False (logged) when nothing could be shared.
    static bool ShareTexture(const Texture2D& texture, const std::string& fileName, const std::string& subject,
                             const std::string& text);

    // Runs the capture now (the end-of-frame work calls it).
    void RunCapture();

private:
    bool pending_ = false;
    int captureCount_ = 0;
};

}  // namespace engine
