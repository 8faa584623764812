/*
 * Looks up menu entries by index and plays the timed unlock of one of them. StageUnlock blocks the
 * pack at once, and its last step lifts the block, so presses are off for the whole 0.75 s.
 */
#include "progress/places/PlaceMenu.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/particles/ParticleManager.h"

namespace place_menu {

engine::GameObject* Button(const std::vector<engine::Ref<engine::Button>>& buttons, int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size())) return nullptr;
    engine::Button* b = buttons[index].Get();
    return b ? b->gameObject() : nullptr;
}

engine::Transform* Lock(const std::vector<engine::Ref<engine::Transform>>& locks, int index) {
    return index >= 0 && index < static_cast<int>(locks.size()) ? locks[index].Get() : nullptr;
}

// Adds a CanvasGroup when the pack has none, so the pack needs no preparation in the scene.
void SetBlocking(engine::GameObject* pack, bool blocks) {
    if (pack) pack->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(blocks);
}

void StageUnlock(const engine::Object* owner, int index, const engine::Ref<engine::ParticleSystem>& burst,
                 const std::vector<engine::Ref<engine::Button>>& buttons,
                 const std::vector<engine::Ref<engine::Transform>>& locks, const engine::Ref<engine::GameObject>& pack) {
    SetBlocking(pack.Get(), false);
    // The delayed steps keep pointers to the caller's lists and refs, not copies. Pass members of
    // owner here: a local vector would be gone by the time the steps read it.
    const auto* b = &buttons;
    const auto* l = &locks;
    const auto* p = &pack;
    MySuperInvoke::Run(0.5f, engine::Action<>::Owned(owner, [owner, index, s = &burst, b, l, p] {
                           if (engine::ParticleSystem* ps = s->Get()) {
                               // The burst is moved to the entry before it plays; without a button
                               // it plays where it stands.
                               if (engine::GameObject* at = Button(*b, index)) ps->transform()->SetPosition(at->transform()->position());
                               ParticleManager::Play(ps);
                           }
                           MyPlaySound::Play("解锁");
                           // Queued from inside the first step, so its 0.25 s count from the
                           // burst.
                           MySuperInvoke::Run(0.25f, engine::Action<>::Owned(owner, [index, b, l, p] {
                                                  GameObjectTools::SetActive(Button(*b, index), true);
                                                  GameObjectTools::SetActive(Lock(*l, index), false);
                                                  SetBlocking(p->Get(), true);
                                              }));
                       }));
}

}  // namespace place_menu
