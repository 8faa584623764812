// A worn piece of a dress-up screen: shows and hides itself for the screen, clears itself, and tells
// the screen when its reveal (when it has one) completes. `modelManager` holds the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DressUpScreen;
class ImageChange;

class DressUpEntityCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpEntityCtrl, engine::Behaviour)
public:
    DressUpEntityCtrl() = default;
    DressUpEntityCtrl(const DressUpEntityCtrl&) = default;

    engine::Ref<engine::GameObject> modelManager;

    void Init();
    void ShowParticle();
    void Show(bool show);
    void Clear();
    void ShowImmediate();
    // Shown for saving: its parent shown (active, group alpha above 0.3), itself active, and a reveal
    // complete from hidden to shown.
    bool IsShowing() const;
    bool isImageChange() const;
    void ShowTest() { Show(true); }
    void HideTest() { Show(false); }

    // The screen on modelManager: a DressUpSystemCreate2 first, else a DressUpSystemCreate3.
    static DressUpScreen* ScreenOf(engine::GameObject* modelManager);

    static void Reflect(engine::TypeBuilder<DressUpEntityCtrl>& t);

protected:
    void Start() override { Init(); }
};
