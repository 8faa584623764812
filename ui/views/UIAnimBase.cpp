/*
 * Runs Init before the optional Play, so a Play override can rely on what Init prepared.
 */
#include "ui/views/UIAnimBase.h"

void UIAnimBase::Reflect(engine::TypeBuilder<UIAnimBase>& t) {
    t.Method("Init", &UIAnimBase::Init).Method("Play", &UIAnimBase::Play);
}

void UIAnimBase::Start() {
    Init();
    if (autoStart) Play();
}
