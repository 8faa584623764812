/*
 * Play announces the pour, schedules one Throw per piece and fades the result in alongside them.
 * Each Throw is independent: it picks its own template and landing point, and its copy is
 * destroyed at the end of its own tweens.
 */
#include "progress/kitchen/DaoGuTi.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "progress/kitchen/KitchenPour.h"
#include "ui/particles/ParticleManager.h"

void DaoGuTi::Start() {
    if (engine::Transform* templates = prefsbParent.Get()) templates->gameObject()->SetActive(false);
    // The stay covers the throws plus one flight: with the defaults, 0.1 * 10 + 0.5 = 1.5 s. The
    // last piece leaves at 0.9 s and lands at 1.4 s, just inside it.
    if (ItemFlyInOut* flyIn = kitchen::FlyInAbove(this))
        flyIn->PlayingTime = delay * static_cast<float>(prefabCount) + kitchen::kPieceFlyTime;
}

void DaoGuTi::Play() {
    startMsg.SendMessage();
    startEvent.Invoke();
    if (!soundName.empty()) MyPlaySound::Play(soundName, 0);
    for (int i = 0; i < prefabCount; ++i) {
        // The first piece leaves within this call; piece i follows after i * delay.
        if (i == 0)
            Throw();
        else
            MySuperInvoke::Run(delay * static_cast<float>(i), engine::Action<>::Method(this, &DaoGuTi::Throw));
    }
    engine::Transform* result = showItem.Get();
    // Without a result the pieces still fly, but no success effect is shown.
    if (!result) return;
    const float fade = delay * static_cast<float>(prefabCount);
    MyUGUI::Fade(result, 1, fade);
    engine::Ref<engine::Transform> ref(result);
    MySuperInvoke::Run(fade,
                       engine::Action<>::Owned(this, [ref] { ParticleManager::SmallSuccess(ref.Get(), true, true); }));
}

void DaoGuTi::Throw() {
    engine::Transform* templates = prefsbParent.Get();
    engine::Transform* from = export_.Get();
    engine::Transform* to = movePos.Get();
    // An empty template parent has to be caught here, before a child is picked at random.
    if (!templates || !from || !to || templates->childCount() == 0) return;
    engine::Transform* original = templates->GetChild(engine::Random::Range(0, templates->childCount()));
    engine::GameObject* piece = GameObjectTools::CreateEntity(original->gameObject(), from);
    if (!piece) return;
    piece->SetActive(true);
    // Both axes vary separately, so the pieces land in a square around movePos, at its depth.
    const engine::Vector3 land = to->position() + engine::Vector3{engine::Random::Range(-flyOffset, flyOffset),
                                                                  engine::Random::Range(-flyOffset, flyOffset), 0};
    // The copy can be gone before a tween ends, so each callback checks it again. An undisturbed
    // copy lives for 0.5 + 0.2 = 0.7 s.
    engine::Ref<engine::GameObject> ref(piece);
    engine::Tweens::Move(piece->transform(), land, kitchen::kPieceFlyTime).OnComplete([ref] {
        engine::GameObject* p = ref.Get();
        if (!p) return;
        MyUGUI::Fade(p->transform(), 0, kLandFade).OnComplete([ref] {
            if (engine::GameObject* q = ref.Get()) engine::Destroy(q);
        });
    });
}

void DaoGuTi::Reflect(engine::TypeBuilder<DaoGuTi>& t) { t.Method("Play", &DaoGuTi::Play); }
