// A balloon of the trampoline: one of its looks, drawn at random when it is made. Its first trigger
// contact scores once for the trampoline above it (burst, floating word, sounds "气球" and
// "9弹跳器可爱"), then it fades and goes 1.5 s later. Untouched, it leaves 5 s after it was made (1 s up
// to the hide height, then removed); a touch after that leave began counts for nothing.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/physics/TriggerHandler2D.h"

namespace engine {
class ParticleSystem;
}

class QiQiuItem : public engine::Behaviour, public engine::ITriggerHandler2D {
    ENGINE_COMPONENT(QiQiuItem, engine::Behaviour)
public:
    QiQiuItem() = default;
    QiQiuItem(const QiQiuItem&) = default;

    static constexpr float kLife = 5;

    engine::Ref<engine::Transform> displayParent;
    std::vector<engine::Ref<engine::Transform>> displayArray;
    engine::Ref<engine::ParticleSystem> liZi;
    engine::Event<> finEvent;

    void Init();
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<QiQiuItem>& t);

protected:
    void Start() override;

private:
    void Leave();
    bool TakePermission();
};
