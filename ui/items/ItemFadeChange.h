// Cross-fades an old picture into a new one: Play, Show, AnimPlay and PlayAnim each fade `itemOld`
// to alpha 0 and `itemNew` to alpha 1 over 0.5 s. EditorInit (set-up in the scene editor) takes the
// children "new" and "old" when either field is empty and, when both are then set, shows the old
// one and hides the new one at once.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class ItemFadeChange : public engine::Behaviour {
    ENGINE_COMPONENT(ItemFadeChange, engine::Behaviour)
public:
    ItemFadeChange() = default;
    ItemFadeChange(const ItemFadeChange&) = default;

    static constexpr float kFadeTime = 0.5f;

    engine::Ref<engine::Transform> itemNew;
    engine::Ref<engine::Transform> itemOld;

    void Play();
    void Show() { Play(); }
    void AnimPlay() { Play(); }
    void PlayAnim() { Play(); }
    void EditorInit();

    static void Reflect(engine::TypeBuilder<ItemFadeChange>& t);
};
