/*
 * Restores a painting, its stickers and its frame when the scene starts, then turns each button
 * press into a change to one of them. The work is done by three referenced components, which the
 * scene's build function must set before Start. The class keeps no state of its own: the number of
 * children under the sticker parent picks the next star's place, and the frame's active flag is
 * the toggle's state. Within this class only SaveAll saves.
 */
#include "content/PaintSaveDemo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Texture.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/saveload/DisplaySL.h"
#include "foundation/saveload/GameObjectSL.h"
#include "interaction/paint/ImageChange3.h"

namespace content {

namespace {
// The sticker places on the picture (its centre at 0, 0), in the order they are filled.
constexpr engine::Vector3 kSpots[] = {{-220, 130, 0}, {220, 130, 0}, {-220, -130, 0}, {220, -130, 0}, {0, 150, 0}, {0, -150, 0}};
// Worked out from the array, so a place added there joins the cycle by itself.
constexpr int kSpotCount = static_cast<int>(sizeof(kSpots) / sizeof(kSpots[0]));
}  // namespace

engine::Transform* PaintSaveDemo::StickerParent() const {
    const GameObjectSL* sl = stickers.Get();
    return sl ? sl->itemParent.Get() : nullptr;
}

void PaintSaveDemo::Start() {
    ImageChange3* paint = painter.Get();
    GameObjectSL* placed = stickers.Get();
    DisplaySL* shown = frame.Get();
    // All three are required: if one is missing, nothing is loaded and the painter isn't started.
    if (!paint || !placed || !shown) {
        engine::Log::Error("PaintSave: the scene misses its painter, stickers or frame");
        return;
    }
    // Everything is loaded before Play, so the painter starts on the restored picture, and the log
    // below counts the restored stickers.
    paint->Load();
    placed->Load();
    shown->Load();
    const engine::Transform* parent = StickerParent();
    const bool frameShown = !shown->displayItems.empty() && shown->displayItems[0] &&
                            shown->displayItems[0]->gameObject()->activeSelf();
    engine::Log::Info("PaintSave: " + std::to_string(parent ? parent->childCount() : 0) + " stickers, frame " +
                      (frameShown ? "shown" : "hidden"));
    paint->Play();
}

void PaintSaveDemo::NextBrush() {
    ImageChange3* paint = painter.Get();
    if (!paint) return;
    paint->ChangeBrushTest();
    // Read after the change, so it is the new brush. A negative index turns into a huge size_t and
    // fails the bounds check.
    const size_t i = static_cast<size_t>(paint->colorImgIndex);
    if (i < paint->brushSpriteArray.size() && paint->brushSpriteArray[i])
        engine::Log::Info("PaintSave: brush " + paint->brushSpriteArray[i]->name);
}

void PaintSaveDemo::PlaceStar() {
    GameObjectSL* placed = stickers.Get();
    engine::Transform* parent = StickerParent();
    if (!placed || !parent || placed->prefabs.empty() || !placed->prefabs[0]) {
        engine::Log::Error("PaintSave: no sticker template or parent");
        return;
    }
    // Counted before the copy is made, since the copy becomes a child too. Restored stars count as
    // well, so the sequence goes on from the last run.
    const int n = parent->childCount();
    engine::GameObject* star = GameObjectTools::CreateEntity(placed->prefabs[0].Get(), parent);
    if (!star) return;
    // Size repeats every three stars, place every six, and the turn grows by 15 degrees. For n = 7
    // the scale is 1.25, the place is entry 1, (220, 130), and the angle 105.
    const float scale = 1.0f + 0.25f * static_cast<float>(n % 3);
    star->transform()->SetLocalScale({scale, scale, 1});
    star->transform()->SetLocalPosition(kSpots[n % kSpotCount]);
    star->transform()->SetLocalEulerAngles({0, 0, 15.0f * static_cast<float>(n)});
    engine::Log::Info("PaintSave: star " + std::to_string(n + 1) + " placed");
}

void PaintSaveDemo::ToggleFrame() {
    DisplaySL* shown = frame.Get();
    if (!shown || shown->displayItems.empty() || !shown->displayItems[0]) return;
    engine::GameObject* item = shown->displayItems[0]->gameObject();
    // Uses the frame's own flag, not whether its parents are active, so each press flips it.
    item->SetActive(!item->activeSelf());
    engine::Log::Info(std::string("PaintSave: frame ") + (item->activeSelf() ? "shown" : "hidden"));
}

void PaintSaveDemo::SaveAll() {
    // Each part is saved on its own, so a missing one doesn't hold back the others.
    if (ImageChange3* paint = painter.Get()) paint->Save();
    if (GameObjectSL* placed = stickers.Get()) placed->Save();
    if (DisplaySL* shown = frame.Get()) shown->Save();
    engine::Log::Info("PaintSave: saved");
}

}  // namespace content
