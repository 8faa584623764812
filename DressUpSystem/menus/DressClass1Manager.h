// The category menu: 0.1 s after it starts it fills its grid from the DressClass1Data asset and
// jumps to the last cell; ShowAllItem lets every category pass by once up to the first.
#pragma once

#include "DressUpSystem/menus/List1GridAdapter.h"
#include "DressUpSystem/model/DressData.h"
#include "engine/core/GameObject.h"

class DressClass1Manager : public engine::Behaviour {
    ENGINE_COMPONENT(DressClass1Manager, engine::Behaviour)
public:
    DressClass1Manager() = default;
    DressClass1Manager(const DressClass1Manager&) = default;

    static constexpr float kInitDelay = 0.1f;
    static constexpr float kToTopDelay = 0.1f;
    static constexpr float kToTopSeconds = 1.0f;

    engine::Asset<DressClass1Data> dressClass1Data;
    engine::Ref<engine::GameObject> btnPrefab;
    engine::Ref<List1GridAdapter> gridAdapter;

    void ShowAllItem();
    void ToBottomShow();
    void ToTopShow();
    void DisplayInit();
    void AddBtn(const DressClass1& category);
    void SelectDefaultType();

    static void Reflect(engine::TypeBuilder<DressClass1Manager>& t);

protected:
    void Start() override;

private:
    List1GridAdapter* Grid();
};
