// The more-games buttons. On the store channels they open the more-games view of the channel's start
// canvas (`MoreGameBtn` and `MoreGameBtn_huaWeiHaiWai` in its first slot, `MoreGameBtn2` in its
// second); on the other channels `MoreGameBtn` opens the store's search for the publisher's name and
// the other two do nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "services/MyADManager.h"

class MoreGameBtn : public engine::Behaviour {
    ENGINE_COMPONENT(MoreGameBtn, engine::Behaviour)
public:
    // "market://search?q=pub%3A" + the brand's store name + "&c=apps".
    static std::string StoreSearchUrl(MyADManager::CompanyType brand);
    void Click();
    static void Reflect(engine::TypeBuilder<MoreGameBtn>& t) { t.Method("Click", &MoreGameBtn::Click); }

protected:
    void Start() override;
};

class MoreGameBtn2 : public engine::Behaviour {
    ENGINE_COMPONENT(MoreGameBtn2, engine::Behaviour)
public:
    void Click();
    static void Reflect(engine::TypeBuilder<MoreGameBtn2>& t) { t.Method("Click", &MoreGameBtn2::Click); }

protected:
    void Start() override;
};

class MoreGameBtn_huaWeiHaiWai : public engine::Behaviour {
    ENGINE_COMPONENT(MoreGameBtn_huaWeiHaiWai, engine::Behaviour)
public:
    engine::Ref<engine::Button> moreGameBtn;
    void Click();
    static void Reflect(engine::TypeBuilder<MoreGameBtn_huaWeiHaiWai>& t) { t.Method("Click", &MoreGameBtn_huaWeiHaiWai::Click); }

protected:
    void Start() override;
};
