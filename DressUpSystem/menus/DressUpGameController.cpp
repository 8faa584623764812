/*
 * Runs a dress-up screen's opening as a chain of delayed steps and lets a tap on the background
 * button hide the item grid. Play picks one of two chains; each later step asks Chosen again, so a
 * choice the player makes during a delay is not overwritten by the default. References left unset
 * are looked up among the children in Start.
 */
#include "DressUpSystem/menus/DressUpGameController.h"

#include "DressUpSystem/menus/Class1Btn.h"
#include "DressUpSystem/menus/DressClass1Manager.h"
#include "DressUpSystem/menus/DressClass2Manager.h"
#include "DressUpSystem/model/ModelScaleController.h"
#include "engine/ui/Button.h"
#include "ui/views/ViewItemDisplay.h"

void DressUpGameController::Start() {
    if (!dressClass1Manager) dressClass1Manager = GetComponentInChildren<DressClass1Manager>(true);
    if (!dressClass2Manager) dressClass2Manager = GetComponentInChildren<DressClass2Manager>(true);
    if (!modelScaleController) modelScaleController = GetComponentInChildren<ModelScaleController>(true);
    if (engine::Button* b = BGSpaceBtn.Get())
        b->onClick.AddListener(engine::Action<>::Method(this, &DressUpGameController::HideItems));
}

void DressUpGameController::HideItems() {
    if (DressClass2Manager* m = dressClass2Manager.Get()) m->Hide();
}

bool DressUpGameController::Chosen() const {
    DressClass2Manager* m = dressClass2Manager.Get();
    // A missing manager counts as nothing chosen, so the default steps still run.
    return m && m->dressType != DressType::Error;
}

// The strings must match the names registered in Reflect. With a category grid the default
// selection comes 1 + 2 = 3 s after Play; without one the default button is tapped after 1 s.
void DressUpGameController::Play() { Invoke(dressClass1Manager ? "ShowAllClass1" : "ShowDefaultClass2_2", kPlayDelay); }

void DressUpGameController::ShowAllClass1() {
    if (Chosen()) return;
    if (DressClass1Manager* c = dressClass1Manager.Get()) c->ShowAllItem();
    Invoke("ShowDefaultClass2", kDefaultDelay);
}

void DressUpGameController::ShowDefaultClass2() {
    if (!Chosen())
        if (DressClass1Manager* c = dressClass1Manager.Get()) c->SelectDefaultType();
    if (ViewItemDisplay* v = nextStepBtn.Get()) v->Show();
}

void DressUpGameController::ShowDefaultClass2_2() {
    if (!Chosen())
        if (Class1Btn* b = class1Btn.Get()) b->BtnClick();
    if (ViewItemDisplay* v = nextStepBtn.Get()) v->Show();
}

void DressUpGameController::Reflect(engine::TypeBuilder<DressUpGameController>& t) {
    t.Method("Play", &DressUpGameController::Play);
    t.Method("ShowAllClass1", &DressUpGameController::ShowAllClass1);
    t.Method("ShowDefaultClass2", &DressUpGameController::ShowDefaultClass2);
    t.Method("ShowDefaultClass2_2", &DressUpGameController::ShowDefaultClass2_2);
}
