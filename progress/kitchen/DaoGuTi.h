// A pourer of copied pieces, on the main item of a fly-in item: Play sends `startMsg`, raises
// `startEvent` and plays the sound (when set); `prefabCount` copies of random templates (the
// children of `prefsbParent`) leave `export_` one each `delay` seconds, fly to `movePos` plus up to
// `flyOffset` in 0.5 s, fade out in 0.2 s and go. The result fades in over delay x prefabCount and
// then gets a small success. Under a fly-in item its stay becomes delay x prefabCount + 0.5.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class DaoGuTi : public engine::Behaviour {
    ENGINE_COMPONENT(DaoGuTi, engine::Behaviour)
public:
    DaoGuTi() = default;
    DaoGuTi(const DaoGuTi&) = default;

    static constexpr float kLandFade = 0.2f;

    MyMessage startMsg;
    engine::Event<> startEvent;
    std::string soundName;
    int prefabCount = 10;
    engine::Ref<engine::Transform> prefsbParent;
    engine::Ref<engine::Transform> export_;  // where the copies start ("export" is a C++ keyword)
    engine::Ref<engine::Transform> movePos;
    float flyOffset = 0.1f;
    float delay = 0.1f;
    engine::Ref<engine::Transform> showItem;

    void Play();

    static void Reflect(engine::TypeBuilder<DaoGuTi>& t);

protected:
    void Start() override;

private:
    void Throw();
};
