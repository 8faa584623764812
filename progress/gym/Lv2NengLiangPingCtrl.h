// A flying energy bottle of the weightlifting machine. Its first tap flies it into `flyTarget` (0.5 s,
// drawn on top), where it fades out in 0.25 s with a small-success burst and sound and refills the
// machine's energy; it is removed when the fade ends. A tapped bottle is past its 10 s removal.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class Lv2NengLiangPingCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(Lv2NengLiangPingCtrl, engine::Behaviour)
public:
    Lv2NengLiangPingCtrl() = default;
    Lv2NengLiangPingCtrl(const Lv2NengLiangPingCtrl&) = default;

    engine::Ref<engine::Transform> flyTarget;
    engine::Event<> finEvent;

    void Click();
    void Play() {}
    void Finish() { finEvent.Invoke(); }
    bool clicked() const { return clicked_; }

    static void Reflect(engine::TypeBuilder<Lv2NengLiangPingCtrl>& t);

protected:
    void Start() override;

private:
    bool clicked_ = false;
};
