// The buttons of a dress-up screen; `modelManager` holds the screen (a DressUpSystemCreate2 first,
// else a DressUpSystemCreate3).
//  - DressUpClass1BtnClick (a category button): a press selects its category; inside a scroll list
//    with a DragDirectionCheckBtn, a swipe across the list does too (wired 0.1 s after the start).
//  - DressUpClass2BtnClick (an item button): a click wears its item, or clears its category when
//    the item is "clear" in any capitals; one click per 0.1 s for all item buttons of the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DressUpClass1BtnClick : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpClass1BtnClick, engine::Behaviour)
public:
    DressUpClass1BtnClick() = default;
    DressUpClass1BtnClick(const DressUpClass1BtnClick&) = default;

    engine::Ref<engine::GameObject> modelManager;

    void Click();
    // A vertical list hears horizontal swipes, a horizontal list vertical ones.
    void InitInvoke();
    static void Reflect(engine::TypeBuilder<DressUpClass1BtnClick>& t);

protected:
    void Awake() override;
    void Start() override;
};

class DressUpClass2BtnClick : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpClass2BtnClick, engine::Behaviour)
public:
    DressUpClass2BtnClick() = default;
    DressUpClass2BtnClick(const DressUpClass2BtnClick&) = default;

    static constexpr const char* kLimitKey = "DressUpClass2BtnClick";
    engine::Ref<engine::GameObject> modelManager;

    void Click();
    static void Reflect(engine::TypeBuilder<DressUpClass2BtnClick>& t);

protected:
    void Awake() override;
};
