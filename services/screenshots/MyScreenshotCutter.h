// Crops every capture of the screenshot package to a frame on the screen (the selection area), and
// can hide the frame while the capture runs. The frame's corners are read as screen pixels measured
// from the screen's centre, whatever canvas the frame sits on; `m_CropBorder` pixels are cut off on
// every side inside it; parts of the frame outside the picture come out black; a frame under 3 by 3
// pixels after the border leaves the capture as it is.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScreenshotManager.h"

class MyScreenshotCutter : public engine::Behaviour {
    ENGINE_COMPONENT(MyScreenshotCutter, engine::Behaviour)
public:
    MyScreenshotCutter() = default;
    MyScreenshotCutter(const MyScreenshotCutter&) = default;

    engine::Ref<engine::RectTransform> m_SelectionArea;
    bool m_HideSelectionAreaDuringCapture = false;
    int m_CropBorder = 1;
    bool m_WasActive = true;
    // The package whose captures it crops: when empty, the first one of the loaded scenes.
    engine::Ref<engine::ScreenshotManager> m_ScreenshotManager;

    void StartCallback(engine::ScreenshotResolution* resolution);
    void EndCallback(engine::ScreenshotResolution* resolution);
    void CropTexture(engine::ScreenshotResolution* resolution);
    void Hide();
    void Show();

    // The crop of a picture to the rectangle whose corners lie at (left, bottom) and (right, top), in
    // pixels from the picture's centre, less the border; pixels outside the picture are black. Null
    // when the rectangle is under 3 by 3 pixels; `log` gets the line naming the rectangle.
    static std::shared_ptr<engine::Texture2D> Crop(const engine::Texture2D& picture, float left, float bottom, float right,
                                                   float top, int border, std::string* log = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unsubscribe();
    engine::Ref<engine::ScreenshotManager> subscribed_;
};
