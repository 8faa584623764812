#include "interaction/guide/GuideParticleRound.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"

void GuideParticleRound::Reflect(engine::TypeBuilder<GuideParticleRound>& t) {
    t.Method("CreateEntity", &GuideParticleRound::CreateEntity).Method("Play", &GuideParticleRound::Play);
}

void GuideParticleRound::Update() {
    float now = engine::Time::time();
    if (now > lastTime + interval) {
        lastTime = now;
        CreateEntity();
    }
}

void GuideParticleRound::CreateEntity() {
    if (!prefab) {
        if (!missingPrefabLogged_) engine::Log::Warning("GuideParticleRound: prefab is null (" + gameObject()->name + ")");
        missingPrefabLogged_ = true;
        return;
    }
    engine::GameObject* ring = GameObjectTools::CreateEntity(prefab.Get(), transform());
    if (!ring) return;
    ring->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    engine::Tweens::Scale(ring->transform(), 2.0f, 2.0f);
    MySuperInvoke::Run(1.5f, engine::Action<>::Owned(ring, [r = engine::Ref<engine::GameObject>(ring)] {
                           MyUGUI::Fade(r.Get(), 0, 0.5f);
                       }));
    engine::Destroy(ring, 3.0f);
}
