// A static handle on the scene's main view: the last UIView woken with `IsInstance` registers
// itself, and any code shows or hides it through UIView::Show() and UIView::Hide(). Both do nothing
// when no view is registered or its object is gone.
#pragma once

#include "engine/core/GameObject.h"

class UIView : public engine::Behaviour {
    ENGINE_COMPONENT(UIView, engine::Behaviour)
public:
    UIView() = default;
    UIView(const UIView&) = default;

    static inline engine::Ref<UIView> instance;  // the registered view
    bool IsInstance = true;   // register this view at wake
    bool isWithSound = true;  // play the item sounds on show

    static UIView* Instance() { return instance.Get(); }
    static void Show();
    static void Hide();

    // Shows the ViewDisplay on this object; with `isWithSound`, 0.65 s later plays "daojuchuxian"
    // once per child of the view's first child, 0.1 s apart.
    void SelfShow();
    // Hides the ViewDisplay on this object.
    void SelfHide();

    static void Reflect(engine::TypeBuilder<UIView>& t);

protected:
    void Awake() override;

private:
    void PlayItemSounds();
};
