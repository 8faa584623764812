// Brush painting on a canvas picture. Three pictures are kept in memory: the canvas picture shown by
// `imageCanvas`, a mask of width x height and the brush pictures (`brushSpriteArray`). Strokes of the
// brush (BrushDragItem) paint the mask; a commit (`AddTexture2Canvas`, made by each brush change and
// each save) copies the current brush picture into the canvas picture wherever the mask is done;
// the canvas picture is saved and loaded as a PNG file through the Texture2DSL of the canvas image.
//
// Positions handed in are world positions (the brush's check point). Each is cut with the painter's
// rectangle by a ray along +z (no camera, so overlay and camera canvases alike) and becomes the pixel
// local + (width / 2, height / 2), integer halves, each axis rounded half to even: one canvas unit is
// one pixel, the rectangle's pivot is expected at its centre, pixel (0, 0) is the lower-left corner.
//
// Mask pixels start opaque black; a painted pixel is white with alpha 1/255. A pixel is *done* when
// its alpha is above 0.5 with `Hide2Display`, below 0.5 without (`ColorIsRight`). A stroke marks the
// pixels within `drawRange` of the segment between its two points that are not done, by their true
// distance (computed exactly in integers, so a pixel exactly `drawRange` away counts); it visits only
// the segment's bounding box grown by `drawRange` (the same pixels as a scan of the whole mask) and
// uploads the mask, then its step waits one frame. The brush layer `brushImg` shows the current
// brush through the mask (Image's alpha mask, flipped with `Hide2Display`), so it shows the brush
// exactly where a commit would copy it.
//
// Sizes may differ (the canvas picture, a loaded picture, the brushes, the default picture, the
// mask): copies and commits use the overlap, each mismatch is logged once, nothing reads or writes
// outside a texture. A missing canvas image, brush or drag item is logged and that step skipped.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/tools/Point.h"

namespace engine {
class Image;
class Sprite;
class Texture2D;
}  // namespace engine

class DragItem;

class ImageChange3 : public engine::Behaviour {
    ENGINE_COMPONENT(ImageChange3, engine::Behaviour)
public:
    ImageChange3() = default;
    ImageChange3(const ImageChange3&) = default;

    std::vector<std::shared_ptr<engine::Sprite>> brushSpriteArray;  // the brushes, each width x height
    int drawRange = 30;
    engine::Ref<DragItem> dragItem;  // carries the BrushDragItem
    std::string saveKey = "saveKey";
    std::string soundName = "shua";
    std::shared_ptr<engine::Sprite> displayDef;  // the default picture; taken at Play when unset
    int width = 1920;
    int height = 1080;
    bool Hide2Display = false;
    std::shared_ptr<engine::Texture2D> canvasMaskTexture2D;  // the mask
    std::shared_ptr<engine::Texture2D> canvasTexture2D;      // a copy of the canvas picture
    int colorImgIndex = 0;
    engine::Ref<engine::Image> imageCanvas;     // shows the canvas picture
    engine::Ref<engine::Image> imageCanvasMask;  // show the mask
    engine::Ref<engine::Image> brushImgMask;
    engine::Ref<engine::Image> brushImg;  // shows the current brush through the mask

    static constexpr engine::Color32 kMaskClear{0, 0, 0, 255};
    static constexpr engine::Color32 kMaskPainted{255, 255, 255, 1};

    // Starts painting: Init, a working copy of the canvas picture, the first brush, the brush bound.
    void Play();
    // A stroke from the brush: the sound, then the stroke step.
    void DisplayOriginColor(engine::Vector3 startPos, engine::Vector3 endPos);
    // The stroke step: all its work when it starts, then one frame's wait.
    engine::Coroutine IDisplayOriginColor(engine::Vector3 startPos, engine::Vector3 endPos);
    // Commits with the current brush, clears the mask, then takes brush `index`.
    void ChangeBrush(int index);
    // ChangeBrush for each brush of that picture name, in order (the last stays current).
    void ChangeBrush(const std::string& brushName);
    // The next brush, cyclic.
    void ChangeBrushTest();
    // The commit: the current brush's pixels into the canvas picture wherever the mask is done.
    void AddTexture2Canvas();
    // Back to the default picture with an empty mask.
    void DisplayDef();
    // Commits, then saves the canvas picture; "保存成功" only when the file was written.
    void Save();
    // Loads the canvas picture; "读取成功" only when a picture was read.
    void Load();
    // saveKey and the canvas image's Texture2DSL picture name (made when missing); an unsafe name is
    // refused and the old one stays.
    void SetSaveKey(const std::string& value);
    bool ColorIsRight(engine::Color colour) const { return Hide2Display ? colour.a > 0.5f : colour.a < 0.5f; }
    bool IsDone(engine::Color32 c) const { return Hide2Display ? c.a >= 128 : c.a <= 127; }

    // The pixel a world position lands on.
    Point PixelOf(engine::Vector3 position) const;
    // Marks the pixels within `range` of the segment a-b that are not done. Only the segment's
    // bounding box grown by `range` is visited; `wholeMask` scans every pixel (the same result; kept
    // for comparison). Returns the pixels marked.
    static int Stroke(engine::Texture2D& mask, Point a, Point b, int range, bool hide2Display, bool wholeMask = false);

    // The mask (opaque black) and canvasTexture2D (the canvas picture's pixels) made anew and shown
    // through the mask images; used by Play and DisplayDef.
    void Init();

    static void Reflect(engine::TypeBuilder<ImageChange3>& t);

private:
    // The mask images get a sprite over the mask; the brush layer is masked by it.
    void Draw();
    void FillMask();
    void ShowBrush(int index);
    // The canvas image's picture texture; nullptr (logged under `what`) without one.
    engine::Texture2D* CanvasPicture(const char* what);
    // Logs the text once for this painter.
    void LogOnce(const std::string& text);

    std::set<std::string> logged_;
};
