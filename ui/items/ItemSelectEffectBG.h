// The one highlight behind the chosen button of a list or menu. `Instance()` is the live highlight,
// made when there is none from the template resource "ItemSelectEffectBGPrefab" (copied without a
// parent, local scale 1, its image letting pointer hits through); a scene change destroys it and the
// next use makes another. A missing template logs "不存在的prefab" and gives nullptr.
// Show(parent) puts the highlight behind the parent's children (its first child, local position
// zero, scale 1), plays "click_btn" and 0.1 s later shows the "SmallSuccess" effect at it;
// Show(parent, position) then moves it to the world position.
//
// ItemSelectEffectBG2 is the same over "ItemSelectEffectBGPrefab2" with its own instance, so both
// highlights can stand at once.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

// The common part of the two highlights, each with its own instance; not a component type of its own.
template <class Self>
class SelectHighlight : public engine::Behaviour {
public:
    static constexpr float kParticleDelay = 0.1f;

    // The live highlight (a handle: it reads empty once the highlight is destroyed).
    static inline engine::Ref<Self> instance;

    static Self* Instance();

    void Show(engine::Transform* parent);
    void Show(engine::Transform* parent, engine::Vector3 position);
    void ShowParticle();

protected:
    SelectHighlight() = default;
    SelectHighlight(const SelectHighlight&) = default;

    void Awake() override { instance = static_cast<Self*>(this); }
};

class ItemSelectEffectBG : public SelectHighlight<ItemSelectEffectBG> {
    ENGINE_COMPONENT(ItemSelectEffectBG, SelectHighlight<ItemSelectEffectBG>)
public:
    ItemSelectEffectBG() = default;
    ItemSelectEffectBG(const ItemSelectEffectBG&) = default;

    static constexpr const char* kTemplate = "ItemSelectEffectBGPrefab";

    static void Reflect(engine::TypeBuilder<ItemSelectEffectBG>& t) {
        t.Method("ShowParticle", &ItemSelectEffectBG::ShowParticle);
    }
};

class ItemSelectEffectBG2 : public SelectHighlight<ItemSelectEffectBG2> {
    ENGINE_COMPONENT(ItemSelectEffectBG2, SelectHighlight<ItemSelectEffectBG2>)
public:
    ItemSelectEffectBG2() = default;
    ItemSelectEffectBG2(const ItemSelectEffectBG2&) = default;

    static constexpr const char* kTemplate = "ItemSelectEffectBGPrefab2";

    static void Reflect(engine::TypeBuilder<ItemSelectEffectBG2>& t) {
        t.Method("ShowParticle", &ItemSelectEffectBG2::ShowParticle);
    }
};
