/*
 * Start lets the picture's own loader run first, then sizes and scales the rectangle from the
 * width and height which that load left behind.
 */
#include "foundation/saveload/PicLoad.h"

#include "engine/core/Log.h"
#include "foundation/saveload/Texture2DSL.h"

void PicLoad::Start() {
    engine::RectTransform* rect = imageTran.Get();
    if (!rect) {
        engine::Log::Error("PicLoad on " + gameObject()->name + ": imageTran is not set");
        return;
    }
    auto* saved = rect->gameObject()->GetComponent<Texture2DSL>();
    if (!saved) {
        engine::Log::Error("PicLoad on " + gameObject()->name + ": " + rect->gameObject()->name + " has no Texture2DSL");
        return;
    }
    if (!saved->LoadTexture()) return;
    rect = imageTran.Get();  // the image may have been replaced meanwhile
    if (!rect || saved->height <= 0) return;
    rect->SetSizeDelta({static_cast<float>(saved->width), static_cast<float>(saved->height)});
    // A 200 x 216 picture gets the scale 108 / 216 = 0.5 and so covers 100 x 108 units.
    const float scale = kShownHeight / static_cast<float>(saved->height);
    rect->SetLocalScale({scale, scale, 0});
}
