// Four cutting chains played one after another in one scene. Between two parts a black cover comes
// in: 0.5 s into it the parts are swapped, 1 s in (the cover gone) the next part plays. After part 4
// the level-complete view shows at once, then `finEvent` fires (also without a view). A part that is
// missing counts as done at once.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class Lv2QieShuiGuoCtrl;

class UniversalGameManager : public engine::Behaviour {
    ENGINE_COMPONENT(UniversalGameManager, engine::Behaviour)
public:
    UniversalGameManager() = default;
    UniversalGameManager(const UniversalGameManager&) = default;

    engine::Ref<Lv2QieShuiGuoCtrl> part1Ctrl;
    engine::Ref<Lv2QieShuiGuoCtrl> part2Ctrl;
    engine::Ref<Lv2QieShuiGuoCtrl> part3Ctrl;
    engine::Ref<Lv2QieShuiGuoCtrl> part4Ctrl;
    engine::Event<> finEvent;

    void Play();
    void Part2Start();
    void Part3Start();
    void Part4Start();
    void Finish();

    static void Reflect(engine::TypeBuilder<UniversalGameManager>& t);

protected:
    void Start() override;

private:
    Lv2QieShuiGuoCtrl* Part(int n) const;
    void SetOn(int n, bool on);
    // Plays part n and lets `next` follow its end; a missing part is done at once.
    void PlayPart(int n, void (UniversalGameManager::*next)());
    // The cover transition leading into part n (2..4).
    void Transition(int n, void (UniversalGameManager::*next)());
};
