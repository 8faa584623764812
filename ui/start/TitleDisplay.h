// A title that fills in: the picture's fill goes from 0 to 1 over 2 s after 0.3 s, while an effect
// object sweeps along world x to `movePos` over 2 s and `soundName` plays.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class TitleDisplay : public engine::Behaviour {
    ENGINE_COMPONENT(TitleDisplay, engine::Behaviour)
public:
    TitleDisplay() = default;
    TitleDisplay(const TitleDisplay&) = default;

    engine::Ref<engine::Image> title;  // a filled image
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::Transform> movePos;
    std::string soundName = "开屏按钮";

    void Play();

    static void Reflect(engine::TypeBuilder<TitleDisplay>& t);

protected:
    void Awake() override;
};
