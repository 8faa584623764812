/*
 * Sends a tap on a more-games button to the start canvas of the current channel, or to the app
 * store. Each Start hooks its Click to a button, and each Click passes a slot number to OpenView,
 * which reads the channel from the ad manager at that moment. The result matters to MoreGameBtn
 * alone, which goes on to the store search when it is false.
 */
#include "services/apps/MoreGameBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"

namespace {
using ADType = MyADManager::ADType;

// The channel of the ad manager; `All` stands for "no ad manager" (an other channel).
ADType Channel() {
    MyADManager* ads = MyADManager::Instance.Get();
    return ads ? ads->aDType : ADType::All;
}

// Opens the view of the channel's canvas in slot 1 or 2; false off the store channels.
bool OpenView(int slot) {
    const ADType channel = Channel();
    if (channel == ADType::Honor) {
        // The answer is true even when the canvas is missing, so on this channel such a tap does
        // nothing and does not fall through to the store search.
        if (Canvas_Start_Honor* c = Canvas_Start_Honor::Instance()) slot == 1 ? c->ShowMoreGameView1() : c->ShowMoreGameView2();
        return true;
    }
    if (channel == ADType::HonorHaiWai) {
        if (Canvas_Start_Honor_overseas* c = Canvas_Start_Honor_overseas::Instance())
            slot == 1 ? c->ShowMoreGameView1() : c->ShowMoreGameView2();
        return true;
    }
    return false;
}

void Wire(engine::Component* self, engine::Button* button, engine::Action<> click) {
    if (!button) button = self->gameObject()->GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(std::move(click));
}
}  // namespace

// A brand without a case of its own gets the first name. %3A is an encoded colon, so the store
// reads the query as "pub:" followed by the name.
std::string MoreGameBtn::StoreSearchUrl(MyADManager::CompanyType brand) {
    const char* name = "tarvosen";
    if (brand == MyADManager::CompanyType::Brumelt) name = "Brumelt";
    if (brand == MyADManager::CompanyType::dowlinapps) name = "dowlinapps";
    return std::string("market://search?q=pub%3A") + name + "&c=apps";
}

void MoreGameBtn::Start() { Wire(this, nullptr, engine::Action<>::Method(this, &MoreGameBtn::Click)); }

void MoreGameBtn::Click() {
    if (OpenView(1)) return;
    MyADManager* ads = MyADManager::Instance.Get();
    const std::string url = StoreSearchUrl(ads ? ads->companyType : MyADManager::CompanyType::tarvosen);
    engine::Log::Info(url);
    engine::Platform::OpenUrl(url);
}

void MoreGameBtn2::Start() { Wire(this, nullptr, engine::Action<>::Method(this, &MoreGameBtn2::Click)); }

void MoreGameBtn2::Click() { OpenView(2); }

void MoreGameBtn_huaWeiHaiWai::Start() {
    if (engine::Button* b = moreGameBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &MoreGameBtn_huaWeiHaiWai::Click));
}

void MoreGameBtn_huaWeiHaiWai::Click() { OpenView(1); }
