// The texture reveal: a working texture `map` of width x height pixels, shown through a UI image,
// that each hit of a trigger changes in a disc of radius `drawRange` around the hit. In reveal mode
// (`Hide2Display`) the picture starts hidden and the discs show it; in erase mode it starts shown and
// the discs wipe it away (alpha 0.01). The share of the picture's visible pixels (the check points,
// alpha above `zeroValue`) that has been reached is the completion; at `completionStandard` the whole
// picture is shown (or erased) and the finish is announced once: the small-success sound and
// `finishMessage`.
//
// Positions. A hit's position is a world position (the touching check point). It is cut with the
// reveal's rectangle along the z axis (no camera, so overlay and camera canvases give the same local
// point) and becomes the pixel local + (width / 2, height / 2) with integer halves, each axis rounded
// half to even: one canvas unit is one pixel, pixel (0, 0) is the lower-left corner, the rectangle's
// pivot is expected at its centre. Pixels outside the texture are skipped (but counted as painted).
//
// Completion checks. A disc of more than 50 painted pixels asks for "FinishCheck" 0.1 s later, a
// smaller one 3 s later (a request due no earlier than one already pending is dropped: the pending
// one cancels it when it runs). A check within 0.2 s of the last one that ran does nothing at once
// and leaves one check due 0.25 s after that last one, so the last strokes are always checked. A
// completion above the standard reads exactly 1; a picture without check points is complete at its
// first check.
//
// The count of reached check points is kept as pixels change (discs, SetPixel, DisplayColor, the
// whole-picture operations), so a check costs nothing per pixel; CountReachedCheckPoints recounts all
// of them and always equals it. Writes made to `map` from outside the reveal are not seen until the
// next Init.
//
// The texture is uploaded (Apply, only its changed rectangle) at most once a frame, after all
// updates. Overridable in order: Init, Finish, Draw, DisplayOriginColor (position, object,
// checkFinish), DisplayColor, FinishCheck, DisplayOriginColor ().
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/tools/Point.h"
#include "interaction/drag/DragEvents.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

class TriggerActivation;

class ImageChange : public engine::Behaviour {
    ENGINE_COMPONENT(ImageChange, engine::Behaviour)
public:
    ImageChange() = default;
    ImageChange(const ImageChange&) = default;

    int width = 1920;
    int height = 1080;
    std::shared_ptr<engine::Texture2D> map;  // the working texture, made by Init
    float pixelScale = 1;                    // pixels per world unit, for the world conversions
    std::shared_ptr<engine::Texture2D> originTexture;  // the picture, width x height
    engine::Ref<engine::Image> displayImg;             // shows `map`; the own image when unset
    bool isAffectSelf = true;                          // painting changes the own `map`
    engine::Ref<ImageChange> affectImg;                // a second reveal given every painted pixel
    float completion = 0;
    float completionStandard = 0.95f;
    engine::Ref<TriggerActivation> triggerActivation;
    bool Hide2Display = true;  // reveal mode; false: erase mode
    std::vector<Point> checkPoints;  // column by column, rows rising in each
    int checkPointsCount = 0;
    FloatChangeEvent ValueChangeEvent;  // each completion check, with the completion
    bool isFinish = false;
    bool AutoConnect = true;
    MyMessage finishMessage;
    int drawRange = 30;  // brush radius in pixels
    float lastCheckTime = 0;
    bool isImageChanged = false;
    float zeroValue = 0.05f;  // alpha at or below which a pixel is empty

    // Listens to the trigger's hits (the own TriggerActivation, else the first one under the parent).
    void Connect();
    void Disconnect();

    // Starts again: a new `map` from the picture, the check points, completion 0.
    virtual void Init();
    // Once: the small-success sound and `finishMessage`.
    virtual void Finish();
    // Shows `map` through `displayImg` (a sprite over all of it, pivot at the lower-left corner).
    virtual void Draw();
    // Paints one disc around the position; with checkFinish asks for a completion check.
    virtual void DisplayOriginColor(engine::Vector3 position, engine::GameObject* obj, bool checkFinish);
    // One pixel from another reveal (affectImg); the colour is written as it is.
    virtual void DisplayColor(Point point, engine::GameObject* obj, bool checkFinish, engine::Color colour);
    // The completion check (see above).
    virtual void FinishCheck();
    // The finished picture at once (completion 1), without announcing the finish.
    virtual void DisplayOriginColor();
    // The trigger's listener: a disc with a check.
    void DisplayOriginColor(engine::Vector3 position, engine::GameObject* obj);

    // The image's picture becomes the picture: check points rebuilt, completion 0; `map` is kept.
    void ChangeImage(engine::Image* image);

    void SetPixel(int x, int y, engine::Color colour);
    engine::Color GetPixel(int x, int y) const;  // transparent black outside the texture
    bool IsEmpty(int x, int y) const;
    bool IsEmpty(int x, int y, int blockWidth, int blockHeight) const;
    bool IsEmpty(int x, int y, float worldWidth, float worldHeight) const;
    int ToPixel(float length) const;
    Point WorldToMapPoint(engine::Vector3 world) const;
    engine::Vector3 MapToWorldPos(Point point) const;
    // The pixel of a hit position (see above).
    Point PixelOf(engine::Vector3 position) const;

    // Check points reached now, counted pixel by pixel.
    int CountReachedCheckPoints() const;
    // The kept count of reached check points.
    int reachedCheckPoints() const { return reached_; }

    static void Reflect(engine::TypeBuilder<ImageChange>& t);

protected:
    void Start() override;
    void LateUpdate() override;

    // The picture's pixel, transparent black outside it.
    engine::Color32 OriginPixel(int x, int y) const;
    // Writes into `map`, keeping the reached count; false outside the texture.
    bool WriteMapPixel(int x, int y, engine::Color32 c);
    // The alpha (0..255) of a reached check point in the current mode.
    bool Reached(uint8_t alpha) const { return reachedAlpha_[alpha] != 0; }
    // The reached table for the current mode and zero value.
    void BuildReachedTable();
    // Rebuilds the reached table and recounts (the mask is rebuilt from the list when it does not
    // fit `map`).
    void Recount();
    // The reached check points counted along the rows through the mask (the list's order is slower).
    int CountWithMask() const;
    // The table and count are stale (mode, zero value or texture changed since they were made).
    bool CountIsStale() const;
    // The check points and their mask from the picture.
    void BuildCheckPoints(bool lowerAlphaIntoMap);
    // Logs once per Init when the picture's size is not width x height.
    void CheckOriginSize() const;
    // Asks for a check `delay` seconds from now unless one is due no later.
    void RequestCheck(float delay);

    std::vector<uint8_t> checkMask_;  // width x height, 1 at a check point
    int reached_ = 0;
    std::array<uint8_t, 256> reachedAlpha_{};
    bool countedHide2Display_ = true;
    float countedZeroValue_ = -1;
    const engine::Texture2D* countedMap_ = nullptr;
    float checkDue_ = -1;  // game time of the pending check asked for by a disc, -1 for none
};
