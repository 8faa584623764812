#include "ui/particles/ParticleDisplay.h"

#include "engine/core/Engine.h"
#include "foundation/objects/DestroyByTime.h"
#include "ui/particles/ParticleManager.h"

void ParticleDisplay::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) return;
    if (engine::GameObject* effect = prefab.Get()) {
        engine::GameObject* self = This();
        engine::GameObject* copy = engine::Instantiate(effect, self->transform()->parent());
        copy->transform()->SetPosition(self->transform()->position());
        copy->GetOrAddComponent<DestroyByTime>()->time = ParticleManager::kEffectLifetime;
    }
    NextStep();
}
