// The item menu: a "ChangeType" shows it and, for a new category, lists that category's items (the
// first DressClass2 entry of the type, in its order, as catalogued in DressData) and lets them pass
// by up to the first. The last one made is `Instance()`.
#pragma once

#include "DressUpSystem/menus/BasicGridAdapter.h"
#include "DressUpSystem/model/DressData.h"
#include "DressUpSystem/model/DressUpManagerBase.h"

class DressClass2Manager : public DressUpManagerBase {
    ENGINE_COMPONENT(DressClass2Manager, DressUpManagerBase)
public:
    DressClass2Manager() = default;
    DressClass2Manager(const DressClass2Manager&) = default;

    static constexpr float kToTopDelay = 0.1f;
    static constexpr float kToTopSeconds = 0.8f;
    static constexpr float kTestToTopSeconds = 6.0f;

    engine::Asset<DressClass2Data> dressClass2Data;
    engine::Asset<DressData> dressData;
    engine::Ref<engine::GameObject> btnPrefab;
    DressType dressType = DressType::Error;
    engine::Ref<BasicGridAdapter> gridAdapter;
    bool isShow = false;

    static DressClass2Manager* Instance() { return instance.Get(); }

    void OnDressUpEvent(const DressUpEvent& event) override;
    void Display(DressType type);
    void Show();
    void Hide();
    void ShowAllItem();
    void ToBottom();
    void ToTopShow();
    void TestShowAllItem();
    void TestToTopShow();
    void Fun1();
    void Fun2();

    static void Reflect(engine::TypeBuilder<DressClass2Manager>& t);

protected:
    void Awake() override;

private:
    BasicGridAdapter* Grid();
    static inline engine::Ref<DressClass2Manager> instance;
};
