// Shows and hides one picture of a list while keeping its sprite: the sprite the image had when it
// was first hidden is given back at the next show when other code cleared it meanwhile.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/io/Texture.h"
#include "engine/ui/Image.h"

class ImageDisplay : public engine::Behaviour {
    ENGINE_COMPONENT(ImageDisplay, engine::Behaviour)
public:
    ImageDisplay() = default;
    ImageDisplay(const ImageDisplay&) = default;

    std::shared_ptr<engine::Sprite> sprite;  // the remembered picture
    engine::Ref<engine::Image> image;        // its own image, found on first use when empty

    // Enables the image (giving it back `sprite` when it has none) and activates the object.
    void Show();
    // Remembers the image's sprite (when none is remembered yet) and deactivates the object.
    void Hide();
    // Fills `image` from its own object and `sprite` from that image, each only when empty.
    void EditorInit();

    static void Reflect(engine::TypeBuilder<ImageDisplay>& t);

private:
    engine::Image* FindImage();
};
