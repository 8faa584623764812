// A small language panel: `view` is hidden when the component is created; `showBtn` shows it and
// `closeBtn` hides it. When it first becomes active and no language is stored (except on the
// HonorHaiWai channel; no ad manager counts as another channel), the language is derived, stored and
// broadcast.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class MyLanguageSelectPack : public engine::Behaviour {
    ENGINE_COMPONENT(MyLanguageSelectPack, engine::Behaviour)
public:
    MyLanguageSelectPack() = default;
    MyLanguageSelectPack(const MyLanguageSelectPack&) = default;

    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::Button> showBtn;
    engine::Ref<engine::Button> closeBtn;

    void ShowView();
    void HideView();

    static void Reflect(engine::TypeBuilder<MyLanguageSelectPack>& t);

protected:
    void Awake() override;
    void Start() override;
};
