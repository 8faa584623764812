#include "ui/views/UIAnimBase.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(UIAnimBase);

void UIAnimBase::Reflect(engine::TypeBuilder<UIAnimBase>& t) {
    t.Method("Init", &UIAnimBase::Init).Method("Play", &UIAnimBase::Play);
}

void UIAnimBase::Start() {
    Init();
    if (autoStart) Play();
}
