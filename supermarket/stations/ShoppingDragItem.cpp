/*
 * Shows, hides and refills shelf goods, and supplies list helpers both games use. AnimPlay passes
 * a matching drop to ReplenishmentGame::ShowItems, then 0.1 s later returns the dropped copy,
 * renews its targets and starts it again, whether the drop succeeded or not.
 */
#include "supermarket/stations/ShoppingDragItem.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"
#include "supermarket/stations/ReplenishmentGame.h"

namespace goods {
void SetOutlines(engine::Transform* node, bool enabled) {
    if (!node) return;
    for (engine::Outline* o : node->gameObject()->GetComponentsInChildren<engine::Outline>(true)) o->SetEnabled(enabled);
}

// GetComponentsInChildren includes the node itself, so a good sitting on the parent is filtered
// out.
std::vector<ShoppingDragItem*> ActiveGoods(engine::Transform* parent) {
    std::vector<ShoppingDragItem*> out;
    if (!parent) return out;
    for (ShoppingDragItem* g : parent->gameObject()->GetComponentsInChildren<ShoppingDragItem>())
        if (g->transform() != parent) out.push_back(g);
    return out;
}

// "a,,b," gives a and b; spaces are kept, so " b" would not match a key b.
std::vector<std::string> SplitKeys(const std::string& text) {
    std::vector<std::string> keys;
    std::stringstream in(text);
    for (std::string key; std::getline(in, key, ',');)
        if (!key.empty()) keys.push_back(key);
    return keys;
}
}  // namespace goods

void ShoppingDragItem::Awake() { goods::SetOutlines(transform(), false); }

void ShoppingDragItem::ShowOutLine() { goods::SetOutlines(transform(), true); }

// A sold good is faded at once but its object stays active, because ActiveGoods skips inactive
// ones and ReplenishmentGame::Save would then lose its key.
void ShoppingDragItem::SetUsed(bool used) {
    isUsed = used;
    MyUGUI::FadeWithRay(this, used ? 0.0f : 1.0f, 0);
}

void ShoppingDragItem::AnimPlay(engine::GameObject* dropped) {
    Guide::Instance()->End();
    if (!dropped) return;
    DragItemActionStart(dropped);
    dropped->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    // ShowItems adds a score point on each paid call, so a drop on a good that is not sold must
    // not reach it.
    if (dropped->name == gameObject()->name && isUsed) {
        if (engine::FindObjectOfType<ReplenishmentGame>()) ReplenishmentGame::Instance()->ShowItems(gameObject()->name);
        else engine::Log::Info("ShoppingDragItem: no ReplenishmentGame to refill " + gameObject()->name);
    } else {
        MyPlaySound::Play("错误音");
    }
    engine::Ref<engine::GameObject> copy(dropped);
    MySuperInvoke::Run(kReturnDelay, engine::Action<>::Owned(this, [copy] {
                           engine::GameObject* g = copy.Get();
                           if (!g) return;
                           g->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
                           if (DragItem* item = g->GetComponent<DragItem>()) {
                               item->BackHome();
                               // The targets are renewed before Play because ShowItems may just
                               // have refilled the goods the copy was aimed at.
                               if (engine::FindObjectOfType<ReplenishmentGame>()) ReplenishmentGame::Instance()->ResetItem(item);
                               item->Play();
                           }
                       }));
}

void ShoppingDragItem::Reflect(engine::TypeBuilder<ShoppingDragItem>& t) {
    t.Method("AnimPlay", &ShoppingDragItem::AnimPlay)
        .Method("ShowOutLine", &ShoppingDragItem::ShowOutLine)
        .Method("SetUsed", &ShoppingDragItem::SetUsed)
        .Method("Finish", &ShoppingDragItem::Finish);
}
