/*
 * Opens and closes the customer-service panel and keeps the ad banner off while it is shown.
 * Background and content are two separate displays driven together, and either may be missing.
 * Closing brings the banner back by a route that depends on the ad channel.
 */
#include "services/rating/CustomerServiceCtrl.h"

#include "services/MyADManager.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"

void CustomerServiceCtrl::Reflect(engine::TypeBuilder<CustomerServiceCtrl>& t) {
    t.Method("Show", &CustomerServiceCtrl::Show).Method("Hide", &CustomerServiceCtrl::Hide);
}

void CustomerServiceCtrl::Start() {
    if (engine::Button* b = openBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &CustomerServiceCtrl::Show));
    if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &CustomerServiceCtrl::Hide));
}

void CustomerServiceCtrl::Show() {
    if (ViewItemDisplay* v = bgView.Get()) v->Show();
    if (ViewItemDisplay* v = contentView.Get()) v->Show();
    MyADManager::StaticHideBanner();
}

void CustomerServiceCtrl::Hide() {
    if (ViewItemDisplay* v = bgView.Get()) v->Hide();
    if (ViewItemDisplay* v = contentView.Get()) v->Hide();
    MyADManager* ads = MyADManager::Instance.Get();
    // The overseas channel shows its banner through its own canvas. The return keeps the general
    // call below from running as well, even when there is no canvas.
    if (ads && ads->aDType == MyADManager::ADType::HonorHaiWai) {
        if (Canvas_Start_Honor_overseas* canvas = Canvas_Start_Honor_overseas::Instance()) canvas->ShowBanner();
        return;
    }
    MyADManager::StaticShowBanner();
}
