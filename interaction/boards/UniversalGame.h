// The common base of the small board games a place starts with Play and whose finish it listens to
// through GetFinEvent. Hide closes the game's view (its ViewDisplay, and its ViewItemDisplay when
// showing). Overridable in order: GetFinEvent, SetFinEvent, Play (empty here), Hide.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class UniversalGame : public engine::Behaviour {
    ENGINE_COMPONENT(UniversalGame, engine::Behaviour)
public:
    UniversalGame() = default;
    UniversalGame(const UniversalGame&) = default;

    engine::Event<> finEvent;

    virtual engine::Event<>& GetFinEvent() { return finEvent; }
    virtual void SetFinEvent(engine::Event<> e) { finEvent = std::move(e); }
    virtual void Play() {}
    virtual void Hide();

    static void Reflect(engine::TypeBuilder<UniversalGame>& t);
};
