/*
 * Asks for a yes or no before a shelf upgrade is paid. BtnInit ties the buttons to Finish and
 * Hide, Show stores the key and price of the current question, and Finish works from that stored
 * price. The upgrade itself is left to the listeners of successEvent.
 */
#include "supermarket/hall/LvUpCheckView.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/saves/SaveDataManager.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/views/ViewItemDisplay.h"

void LvUpCheckView::BtnInit() {
    if (engine::Button* b = commitBtn.Get()) {
        // Clearing first lets BtnInit run again without a second Finish on the button, which would
        // charge twice for one press.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(engine::Action<>::Method(this, &LvUpCheckView::Finish));
    }
    if (engine::Button* b = closeBtn.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(engine::Action<>::Method(this, &LvUpCheckView::Hide));
    }
}

void LvUpCheckView::Show(const std::string& key, int value) {
    itemName = key;
    price = value;
    // Having exactly the price is enough: 10 diamonds allow a price of 10, 9 do not.
    if (engine::Button* b = commitBtn.Get()) b->SetInteractable(SaveDataManager::Instance()->diamondNum >= value);
    for (const engine::Ref<engine::Transform>& item : lvUpItemArray)
        if (engine::Transform* node = item.Get()) node->gameObject()->SetActive(node->gameObject()->name == key);
    if (engine::Text* text = priceTxt.Get()) text->SetText(std::to_string(value));
    if (ViewItemDisplay* view = gameObject()->GetComponent<ViewItemDisplay>()) view->ShowImmediately();
    // The backdrop stands at once and the content follows 0.15 s later.
    MySuperInvoke::Run(kContentDelay, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* content = contentView.Get()) content->Show();
                       }));
}

void LvUpCheckView::Hide() {
    if (ViewItemDisplay* view = gameObject()->GetComponent<ViewItemDisplay>()) view->HideImmediately();
    if (ViewItemDisplay* content = contentView.Get()) content->HideImmediately();
}

void LvUpCheckView::Finish() {
    // Both events come before the charge, so their listeners still see the old diamond count.
    successEvent.Invoke();
    finEvent.Invoke();
    Hide();
    SaveDataManager::Instance()->DiamondReduce(price);
}

void LvUpCheckView::Reflect(engine::TypeBuilder<LvUpCheckView>& t) {
    t.Method("BtnInit", &LvUpCheckView::BtnInit).Method("Hide", &LvUpCheckView::Hide).Method("Finish", &LvUpCheckView::Finish);
}
