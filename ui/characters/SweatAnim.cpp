/*
 * Start gathers the templates, Update calls Play at intervals, and Play only schedules the drops:
 * SpawnDrop later creates each one, launches it and queues its removal. As that happens after Play
 * has returned, SpawnDrop checks the references again.
 */
#include "ui/characters/SweatAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "foundation/ui/MyUGUI.h"

void SweatAnim::Start() {
    if (engine::Transform* holder = prefsbParent.Get()) {
        holder->gameObject()->SetActive(false);
        // With a holder, entries set beforehand are replaced by its children; without one they
        // stay in use.
        prefabs.clear();
        for (engine::Transform* t : MethodExtensionForTransform::GetAllChild(holder)) prefabs.emplace_back(t);
    }
}

void SweatAnim::Update() {
    if (LimitExec::Instance()->IsUsable("LoopPlay", loopIntervalTime, this)) Play();
}

void SweatAnim::Play() {
    if (prefabs.empty() || !export_ || !movePos) {
        if (!reportedNoTemplates_)
            engine::Log::Warning("SweatAnim: no drop templates, export_ or movePos on " + gameObject()->name +
                                 "; no drops");
        reportedNoTemplates_ = true;
        return;
    }
    if (!soundName.empty()) MyPlaySound::Play(soundName);
    // Each drop draws its own delay, so a spray is scattered over the second and does not appear
    // in one burst.
    for (int i = 0; i < prefabCount; ++i)
        MySuperInvoke::Run(engine::Random::Range(0.0f, kSpawnWindow), engine::Action<>::Method(this, &SweatAnim::SpawnDrop));
}

void SweatAnim::SpawnDrop() {
    engine::Transform* from = export_.Get();
    engine::Transform* towards = movePos.Get();
    engine::Transform* pick = prefabs.empty() ? nullptr : prefabs[engine::Random::Range(0, static_cast<int>(prefabs.size()))].Get();
    if (!from || !towards || !pick) return;  // gone since the spray began
    engine::GameObject* drop = GameObjectTools::CreateEntity(pick->gameObject(), from);
    if (!drop) return;
    const engine::Vector3 start = from->position();
    drop->transform()->SetPosition(start + engine::Vector3{engine::Random::Range(-flyOffset, flyOffset),
                                                           engine::Random::Range(-flyOffset, flyOffset), 0});
    if (auto* body = drop->GetComponent<engine::Rigidbody2D>()) {
        const engine::Vector3 to = towards->position();
        // The distance serves as the velocity, so the way takes one second: from (0, 0) to (3, -2)
        // without shifts the velocity is (3, -2). It is measured from the unshifted start, so the
        // shift at the spawn point carries through the flight.
        body->SetVelocity({to.x + engine::Random::Range(-flyOffset, flyOffset) - start.x,
                           to.y + engine::Random::Range(-flyOffset, flyOffset) - start.y});
    } else if (!reportedNoBody_) {
        reportedNoBody_ = true;
        engine::Log::Warning("SweatAnim: the drop " + drop->name + " has no Rigidbody2D; it stays where it starts");
    }
    // The drop lasts 0.8 + 1 = 1.8 s in all; the fade ends at 1.3 s, half a second before the
    // object goes.
    MySuperInvoke::Run(kFadeDelay, engine::Action<>::Owned(drop, [drop] {
                           MyUGUI::Fade(drop, 0, kFadeTime);
                           engine::Destroy(drop, kGoneAfterFade);
                       }));
}
