// Base of the appear animations of an item (ItemDisplayAnim, ItemDisplayAnimWithGuide,
// ItemDisplayAnim2, ItemDisplayAnim3). Show is the appearance; AnimPlay and PlayAnim (the names the
// repeated-drag games and scene data call) play it through the virtual Show and log "AnimPlay 11" or
// "PlayAnim 11". ShowGuide logs "ShowGuide" and shows the hint arrow at its node; Finish raises
// `finEvent`.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class ItemDisplayAnimBase : public engine::Behaviour {
    ENGINE_COMPONENT(ItemDisplayAnimBase, engine::Behaviour)
public:
    ItemDisplayAnimBase() = default;
    ItemDisplayAnimBase(const ItemDisplayAnimBase&) = default;

    engine::Event<> finEvent;

    virtual void Show() {}
    virtual void ShowGuide();
    virtual void HideGuide() {}

    void AnimPlay();
    void PlayAnim();
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<ItemDisplayAnimBase>& t);
};
