/*
 * Hooks into the screenshot package's start and end events for each resolution and swaps the
 * captured texture for a cropped one. The start callback may hide the frame; the end callback
 * restores it, turns its corners into offsets from the screen centre and hands them to Crop, which
 * works on pixels alone and touches no component state. Without a selection area neither callback
 * does anything. The subscription follows enable and disable.
 */
#include "services/screenshots/MyScreenshotCutter.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

namespace {
engine::Action<engine::ScreenshotResolution*> StartOf(MyScreenshotCutter* c) {
    return engine::Action<engine::ScreenshotResolution*>::Method(c, &MyScreenshotCutter::StartCallback);
}
engine::Action<engine::ScreenshotResolution*> EndOf(MyScreenshotCutter* c) {
    return engine::Action<engine::ScreenshotResolution*>::Method(c, &MyScreenshotCutter::EndCallback);
}
}  // namespace

void MyScreenshotCutter::OnEnable() {
    // Drops hooks left from an earlier enable, so one capture is not cropped twice.
    Unsubscribe();
    if (!m_ScreenshotManager) m_ScreenshotManager = engine::FindObjectOfType<engine::ScreenshotManager>();
    engine::ScreenshotManager* m = m_ScreenshotManager.Get();
    if (!m) return;
    m->onResolutionCaptureStart.AddListener(StartOf(this));
    m->onResolutionCaptureEnd.AddListener(EndOf(this));
    // Remembers the manager actually hooked, since the public m_ScreenshotManager may point
    // elsewhere by the time of removal.
    subscribed_ = m;
}

void MyScreenshotCutter::OnDisable() { Unsubscribe(); }

void MyScreenshotCutter::Unsubscribe() {
    if (engine::ScreenshotManager* m = subscribed_.Get()) {
        m->onResolutionCaptureStart.RemoveListener(StartOf(this));
        m->onResolutionCaptureEnd.RemoveListener(EndOf(this));
    }
    subscribed_.Reset();
}

void MyScreenshotCutter::StartCallback(engine::ScreenshotResolution*) {
    if (m_SelectionArea && m_HideSelectionAreaDuringCapture) Hide();
}

void MyScreenshotCutter::EndCallback(engine::ScreenshotResolution* resolution) {
    if (!m_SelectionArea) return;
    if (m_HideSelectionAreaDuringCapture) Show();
    CropTexture(resolution);
}

void MyScreenshotCutter::Hide() {
    engine::RectTransform* area = m_SelectionArea.Get();
    if (!area) return;
    // Hide and Show go in pairs: a second Hide in a row would record the frame as inactive, and
    // Show would then leave it hidden.
    m_WasActive = area->gameObject()->activeSelf();
    area->gameObject()->SetActive(false);
}

void MyScreenshotCutter::Show() {
    if (engine::RectTransform* area = m_SelectionArea.Get()) area->gameObject()->SetActive(m_WasActive);
}

std::shared_ptr<engine::Texture2D> MyScreenshotCutter::Crop(const engine::Texture2D& picture, float left, float bottom,
                                                            float right, float top, int border, std::string* log) {
    // The casts drop fractions. A frame from (-100, -50) to (100, 50) with border 1 gives 198 by
    // 98; in a 1920 by 1080 picture x0 is -100 + 960 + 1 = 861 and y0 is -50 + 540 + 1 = 491, so
    // the log line reads (861, 491, 1058, 588).
    const int width = static_cast<int>(right - left) - 2 * border;
    const int height = static_cast<int>(top - bottom) - 2 * border;
    // With border 1, a 5 by 5 frame still passes as 3 by 3, while one 4 wide comes to 2 and is
    // refused. Swapped corners give negative sizes and end here too.
    if (width < 3 || height < 3) return nullptr;
    const int W = picture.width(), H = picture.height();
    const int x0 = static_cast<int>(left) + W / 2 + border;
    const int y0 = static_cast<int>(bottom) + H / 2 + border;
    auto out = std::make_shared<engine::Texture2D>(width, height, engine::Color32{0, 0, 0, 255});
    out->name = picture.name;
    // The part of the frame inside the picture, copied row by row; the rest stays black.
    const engine::TextureRect inside = engine::TextureRect{x0, y0, width, height}.Intersect(picture.bounds());
    if (!inside.empty()) {
        auto src = picture.Rows(inside);
        // Shifts the overlap into the crop's own coordinates: with x0 = -10 and width 50 in a wide
        // picture, inside starts at 0, is 40 wide and lands at column 10, leaving ten black
        // columns.
        auto dst = out->Rows({inside.x - x0, inside.y - y0, inside.width, inside.height});
        for (int j = 0; j < inside.height; ++j)
            std::copy_n(src.Row(inside.y + j), inside.width, dst.Row(inside.y - y0 + j));
    }
    out->Apply();
    if (log)
        *log = "Screenshot cropped to (" + std::to_string(x0) + ", " + std::to_string(y0) + ", " +
               std::to_string(x0 + width - 1) + ", " + std::to_string(y0 + height - 1) + ")";
    return out;
}

void MyScreenshotCutter::CropTexture(engine::ScreenshotResolution* resolution) {
    engine::RectTransform* area = m_SelectionArea.Get();
    if (!resolution || !area) return;
    if (!resolution->texture) {
        engine::Log::Warning("MyScreenshotCutter: no picture to crop");
        return;
    }
    // The frame's corners on the screen, measured from its centre.
    engine::Vector3 corners[4];
    // Corner 0 serves as the bottom left and corner 2 as the top right; the other two are not
    // needed.
    area->GetWorldCorners(corners);
    const engine::Canvas* canvas = area->gameObject()->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    const float cx = engine::Screen::width() / 2.0f, cy = engine::Screen::height() / 2.0f;
    const engine::Vector2 c0 = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
    const engine::Vector2 c2 = engine::RectTransformUtility::WorldToScreenPoint(cam, corners[2]);
    std::string line;
    auto cropped = Crop(*resolution->texture, c0.x - cx, c0.y - cy, c2.x - cx, c2.y - cy, m_CropBorder, &line);
    if (!cropped) return;
    engine::Log::Info(line);
    engine::ScreenshotManager::ReplaceTexture(*resolution, std::move(cropped));
}
