/*
 * Leaves fading copies of a picture along its path. Update decides when a copy is due, CreateTail
 * takes one from the free list or builds it, and the end of its fade hands it to Release, which
 * puts it back on the free list. A copy in use is held in tailItemUsingList, so Stop can find it.
 */
#include "minigames/props/MySpriteTail.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/ui/CoordinateConversion.h"

void MySpriteTail::Start() {
    if (!tailParent) {
        engine::Transform* p = transform()->parent();
        tailParent = p ? p->parent() : nullptr;
    }
    // The first copy waits for a move.
    lastPos = transform()->position();
}

void MySpriteTail::Update() {
    if (!isPlaying) return;
    engine::Vector3 p = transform()->position();
    // Distance is tested before the limiter, so a picture at rest does not use up the interval.
    if (engine::Vector3::Distance(p, lastPos) <= CoordinateConversion::UIDistance2World()) return;
    if (!LimitExec::Instance()->IsUsable("CreateTail", interval, this)) return;
    // Updated just when a copy is made, so slow steps add up: at 0.4 units a frame, the third
    // frame (1.2) passes a threshold of 1.
    lastPos = p;
    CreateTail();
}

void MySpriteTail::CreateTail() {
    engine::GameObject* copy = nullptr;
    // Entries whose object is gone are dropped on the way to the first live one.
    while (!tailItemList.empty() && !copy) {
        copy = tailItemList.front().Get();
        tailItemList.erase(tailItemList.begin());
    }
    if (copy) {
        // The last fade left it at alpha 0.
        copy->GetComponent<engine::CanvasGroup>()->SetAlpha(1);
    } else {
        copy = engine::GameObject::CreateUI("Tail", transform()->parent());
        auto* image = copy->AddComponent<engine::Image>();
        if (auto* own = GetComponent<engine::Image>()) image->SetSprite(own->sprite());
        auto* rt = static_cast<engine::RectTransform*>(copy->transform());
        if (auto* mine = dynamic_cast<engine::RectTransform*>(transform())) rt->SetSizeDelta(mine->rect().size());
        rt->SetLocalScale(transform()->localScale());
        copy->transform()->SetParent(tailParent.Get(), true);
        // Keeps the copy from catching touches meant for what lies beneath.
        copy->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    }
    copy->transform()->SetPosition(transform()->position());
    copy->transform()->SetAsFirstSibling();
    tailItemUsingList.emplace_back(copy);
    engine::Ref<MySpriteTail> self = this;
    engine::Ref<engine::GameObject> ref = copy;
    // Either side may be destroyed before the fade ends, so both are held as references and looked
    // up again.
    engine::Tweens::Fade(copy->GetComponent<engine::CanvasGroup>(), 0, duration).OnComplete([self, ref] {
        if (MySpriteTail* me = self.Get()) me->Release(ref.Get());
    });
}

void MySpriteTail::Release(engine::GameObject* copy) {
    // A destroyed copy must not return to the free list.
    if (!copy) return;
    auto& using_ = tailItemUsingList;
    using_.erase(std::remove_if(using_.begin(), using_.end(), [&](const auto& r) { return r.Get() == copy; }), using_.end());
    tailItemList.emplace_back(copy);
}

void MySpriteTail::Stop() {
    isPlaying = false;
    for (auto* list : {&tailItemList, &tailItemUsingList}) {
        for (auto& r : *list)
            if (engine::GameObject* g = r.Get()) engine::Destroy(g);
        list->clear();
    }
}

void MySpriteTail::Reflect(engine::TypeBuilder<MySpriteTail>& t) {
    t.Method("Play", &MySpriteTail::Play);
    t.Method("Stop", &MySpriteTail::Stop);
    t.Method("CreateTail", &MySpriteTail::CreateTail);
}
