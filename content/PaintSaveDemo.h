// The PaintSave scene's controller: at start it loads the painting, the stickers and the frame's
// visibility and plays the painter; its buttons change the brush, place a star sticker, show or hide
// the frame and save all three. Each step is written to the log ("PaintSave: ...").
#pragma once

#include "engine/core/GameObject.h"

class DisplaySL;
class GameObjectSL;
class ImageChange3;

namespace content {

class PaintSaveDemo : public engine::Behaviour {
    ENGINE_COMPONENT(PaintSaveDemo, engine::Behaviour)
public:
    PaintSaveDemo() = default;
    PaintSaveDemo(const PaintSaveDemo&) = default;

    engine::Ref<ImageChange3> painter;
    engine::Ref<GameObjectSL> stickers;
    engine::Ref<DisplaySL> frame;

    void NextBrush();
    // A star sticker at the next of six places on the picture, each turned a little further.
    void PlaceStar();
    void ToggleFrame();
    void SaveAll();

    static void Reflect(engine::TypeBuilder<PaintSaveDemo>& t) {
        t.Method("NextBrush", &PaintSaveDemo::NextBrush)
            .Method("PlaceStar", &PaintSaveDemo::PlaceStar)
            .Method("ToggleFrame", &PaintSaveDemo::ToggleFrame)
            .Method("SaveAll", &PaintSaveDemo::SaveAll);
    }

protected:
    void Start() override;

private:
    engine::Transform* StickerParent() const;
};

}  // namespace content
