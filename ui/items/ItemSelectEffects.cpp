// The selection highlights (ItemSelectEffectBG, ItemSelectEffectBG2) and ItemSelectEffectBtn.
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/sound/MyPlaySound.h"
#include "ui/items/ItemSelectEffectBG.h"
#include "ui/items/ItemSelectEffectBtn.h"
#include "ui/particles/ParticleManager.h"
#include "ui/relays/PointerDown.h"

// `instance` acts as a cache: while the highlight it refers to lives, that one is returned;
// otherwise the template is loaded and copied again. Null comes back when the template does not
// load or its copy carries no `Self`, so callers check the result.
template <class Self>
Self* SelectHighlight<Self>::Instance() {
    if (Self* live = instance.Get()) return live;
    engine::GameObject* prefab = engine::Resources::Load(Self::kTemplate);
    if (!prefab) {
        engine::Log::Warning(std::string("不存在的prefab: ") + Self::kTemplate);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(prefab);
    copy->transform()->SetLocalScale(engine::Vector3::one());
    // The highlight is decoration, so its picture must not take presses meant for the button it
    // stands behind.
    if (auto* image = copy->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    instance = copy->GetComponent<Self>();
    if (!instance) engine::Log::Warning(std::string("不存在的prefab: ") + Self::kTemplate + " carries no highlight");
    return instance.Get();
}

template <class Self>
void SelectHighlight<Self>::Show(engine::Transform* parent) {
    if (!parent) {
        engine::Log::Warning(this->gameObject()->name + ": no node to stand behind");
        return;
    }
    engine::Transform* node = this->transform();
    node->SetParent(parent, false);
    // First among its siblings it is drawn before them, and so appears beneath them.
    node->SetAsFirstSibling();
    node->SetLocalPosition(engine::Vector3::zero());
    node->SetLocalScale(engine::Vector3::one());
    MyPlaySound::PlayDef(SoundName::Btn);
    // The particle call is delayed and reads the position when it runs, so it uses the place the
    // two-argument Show sets afterwards.
    this->Invoke("ShowParticle", kParticleDelay);
}

// The one-argument Show resets the local position to zero, so `position` has to be applied after
// it. With a null parent that call only logs, and the position is left alone too.
template <class Self>
void SelectHighlight<Self>::Show(engine::Transform* parent, engine::Vector3 position) {
    Show(parent);
    if (parent) this->transform()->SetPosition(position);
}

template <class Self>
void SelectHighlight<Self>::ShowParticle() {
    ParticleManager::Instance()->Show(this->transform()->position(), "SmallSuccess", nullptr, false);
}

// The template bodies live in this source file, so other units link against these instantiations;
// a further highlight type needs its own line here.
template class SelectHighlight<ItemSelectEffectBG>;
template class SelectHighlight<ItemSelectEffectBG2>;

void ItemSelectEffectBtn::Start() {
    const auto listener = engine::Action<>::Method(this, &ItemSelectEffectBtn::Click);
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(listener);
    else
        gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(listener);
}

void ItemSelectEffectBtn::Click() {
    ItemSelectEffectBG* highlight = ItemSelectEffectBG::Instance();
    if (!highlight) return;
    // Where the node has no parent this is null, which Show logs and ignores.
    engine::Transform* behind = ShowOnParent ? transform()->parent() : transform();
    highlight->Show(behind);
}
