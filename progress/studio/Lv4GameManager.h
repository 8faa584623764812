// The make-up and costume studio: a make-up screen, a black transition, a costume screen that takes
// over the chosen eye colour and hair, then the place's end (the level-complete view once the game
// is finished, else the level's end story and the next-place button) and the costume saved.
// Screens by the heroine's look n: make-up element 0 for n up to 2, else element 1; costume element
// n. A look with no screen in its array logs one line and uses element 0.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"

class DressUpSystemCreate3;
class PlotDialogueDisplayCreater;

class Lv4GameManager : public engine::Behaviour {
    ENGINE_COMPONENT(Lv4GameManager, engine::Behaviour)
public:
    Lv4GameManager() = default;
    Lv4GameManager(const Lv4GameManager&) = default;

    engine::Ref<engine::GameObject> huaZhuangPack;
    std::vector<engine::Ref<DressUpSystemCreate3>> huaZhuangArray;
    engine::Ref<engine::GameObject> huanZhuangPack;
    std::vector<engine::Ref<DressUpSystemCreate3>> huanZhuangArray;
    engine::Ref<DressUpSystemCreate3> huaZhuang;
    engine::Ref<DressUpSystemCreate3> huanZhuang;
    std::vector<engine::Ref<PlotDialogueDisplayCreater>> plotEndArray;
    engine::Ref<PlotDialogueDisplayCreater> plotEnd;
    engine::Ref<engine::ParticleSystem> starEffect;
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv4GameManager>& t);

protected:
    void Start() override;

private:
    void MakeUpDone();
    void ToCostume();
    void StartCostume();
};

// In a costume screen: shows the eye-colour and hair variants named like the make-up's choices.
class Lv4ZhuangBanJiChengCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(Lv4ZhuangBanJiChengCtrl, engine::Behaviour)
public:
    Lv4ZhuangBanJiChengCtrl() = default;
    Lv4ZhuangBanJiChengCtrl(const Lv4ZhuangBanJiChengCtrl&) = default;

    engine::Ref<engine::Transform> tongKong;
    std::vector<engine::Ref<engine::Transform>> touFaArray;

    void Load(const std::string& tongKongName, const std::string& touFaName);
    // Activates the child named like the item (showing its ImageDisplay) and deactivates the others.
    static void ShowItem(engine::Transform* parent, const std::string& itemName);
};
