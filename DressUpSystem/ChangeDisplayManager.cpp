#include "DressUpSystem/ChangeDisplayManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/saveload/GameObjectInfo.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/TransformTools.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"
#include "interaction/triggers/TriggerActivation.h"
#include "ui/particles/DIYParticle.h"
#include "ui/particles/ParticleManager.h"

void ChangeDisplayManager::Reflect(engine::TypeBuilder<ChangeDisplayManager>& t) {
    t.Method("ChangeDisplay", static_cast<void (ChangeDisplayManager::*)(engine::GameObject*)>(
                                  &ChangeDisplayManager::ChangeDisplay))
        .Method("ShowTest", &ChangeDisplayManager::ShowTest);
}

void ChangeDisplayManager::Awake() {
    if (!content.Get()) content = transform();
}

void ChangeDisplayManager::Start() {
    if (auto* trigger = GetComponent<TriggerActivation>())
        trigger->OnTrigger.AddListener(
            engine::Action<engine::Vector3, engine::GameObject*>::Method(this, &ChangeDisplayManager::TriggerEnter));
}

namespace {
// The piece name an object carries; nullptr without a GameObjectInfo.
const std::string* PieceName(engine::GameObject* go) {
    auto* info = go ? go->GetComponent<GameObjectInfo>() : nullptr;
    return info ? &info->valueName : nullptr;
}
}  // namespace

void ChangeDisplayManager::AnimPlay(engine::GameObject* targetGO) {
    Guide::Instance()->End();
    if (!targetGO || targetGO->destroyed()) {
        engine::Log::Info("dragItem is null");
        return;
    }
    if (auto* item = targetGO->GetComponent<DragItem>()) item->BackHomeImmediate();
    ChangeDisplay(targetGO, true);
}

void ChangeDisplayManager::ChangeDisplay(engine::GameObject* go) { ChangeDisplay(go, true); }

void ChangeDisplayManager::ChangeDisplay(engine::GameObject* go, bool showParticle) {
    SwitchChain(PieceName(go), showParticle, false);
}

void ChangeDisplayManager::ChangeDisplay(const std::string& goName, bool showParticle) {
    SwitchChain(&goName, showParticle, false);
}

void ChangeDisplayManager::ChangeDisplayWithName(const std::string& goName, bool showParticle) {
    // The name is copied: a listener of the change event may change the text it came from.
    const std::string name = goName;
    SwitchChain(&name, showParticle, true);
    if (name.empty())
        if (engine::Transform* def = defSelected.Get()) {
            def->gameObject()->SetActive(true);
            MyUGUI::FadeImmediate(def, 1);
        }
}

void ChangeDisplayManager::TriggerEnter(engine::Vector3, engine::GameObject* go) {
    if (animTime <= 0) {
        ChangeDisplay(go);
        return;
    }
    animEvent.Invoke(go);
    // The dropped object may be gone by the time the switch runs, so its piece name is read now.
    const std::string* name = PieceName(go);
    const bool hasName = name != nullptr;
    std::string piece = hasName ? *name : std::string();
    engine::Ref<ChangeDisplayManager> self(this);
    MySuperInvoke::Run(animTime, engine::Action<>::Owned(this, [self, hasName, piece] {
        if (ChangeDisplayManager* s = self.Get()) s->SwitchChain(hasName ? &piece : nullptr, true, false);
    }));
}

void ChangeDisplayManager::SwitchChain(const std::string* name, bool showParticle, bool deactivate) {
    std::vector<ChangeDisplayManager*> done;
    bool first = showParticle;
    for (ChangeDisplayManager* m = this; m; m = m->Association.Get()) {
        if (std::find(done.begin(), done.end(), m) != done.end()) break;  // the chain came back round
        done.push_back(m);
        m->changeDisplayEvent.Invoke();
        if (name) m->Show(*name, first, deactivate);
        first = false;
    }
}

void ChangeDisplayManager::Show(const std::string& name, bool showParticle, bool deactivate) {
    engine::Transform* box = content.Get();
    if (!box) return;
    for (int i = 0; i < box->childCount(); ++i) {
        engine::Transform* child = box->GetChild(i);
        if (child->gameObject()->name == name) {
            child->gameObject()->SetActive(true);
            MyUGUI::FadeImmediate(child, 1);
            if (showParticle) Particle(child);
        } else {
            if (deactivate) child->gameObject()->SetActive(false);
            MyUGUI::FadeImmediate(child, 0);
        }
    }
}

void ChangeDisplayManager::Particle(engine::Transform* node) {
    if (!node || !LimitExec::Instance()->IsUsable(kParticleKey, kParticleInterval, this)) return;
    engine::Transform* root = transform()->root();
    if (DIYParticle* effect = dIYParticlePrefab.Get()) {
        if (engine::GameObject* copy = GameObjectTools::CreateEntity(effect->gameObject(), root)) {
            copy->transform()->SetPosition(node->position());
            if (auto* diy = copy->GetComponent<DIYParticle>()) diy->Play(node);
        }
        MyPlaySound::Play(soundName);
    } else if (engine::ParticleSystem* effect = particlePrefab.Get()) {
        if (engine::GameObject* copy = GameObjectTools::CreateEntity(effect->gameObject(), root)) {
            copy->transform()->SetPosition(node->position());
            if (auto* ps = copy->GetComponent<engine::ParticleSystem>()) ps->Play();
        }
        MyPlaySound::Play(soundName);
    } else {
        ParticleManager::SmallSuccess(node->position());
        MyPlaySound::PlayDef(SoundName::ChangeItem);
    }
}

std::string ChangeDisplayManager::GetActiveName() {
    engine::Transform* box = content.Get();
    if (!box) return "";
    for (int i = 0; i < box->childCount(); ++i)
        if (TransformTools::IsActiveTran(box->GetChild(i))) return box->GetChild(i)->gameObject()->name;
    return "";
}

engine::GameObject* ChangeDisplayManager::GetActiveGO() {
    engine::Transform* box = content.Get();
    if (!box) return nullptr;
    for (int i = 0; i < box->childCount(); ++i)
        if (TransformTools::IsActiveTran(box->GetChild(i))) return box->GetChild(i)->gameObject();
    return nullptr;
}
