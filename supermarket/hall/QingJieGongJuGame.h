// The cleaning tools, cleaned inside the hall: a rag, a mop and a vacuum cleaner, three wiping games
// in a row, 0.5 s apart; finEvent 3 s after the last one ends.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class MaBuGame;

class QingJieGongJuGame : public engine::Behaviour {
    ENGINE_COMPONENT(QingJieGongJuGame, engine::Behaviour)
public:
    QingJieGongJuGame() = default;
    QingJieGongJuGame(const QingJieGongJuGame&) = default;

    static constexpr float kStartDelay = 0.8f;
    static constexpr float kNextDelay = 0.5f;
    static constexpr float kEndDelay = 2.5f;

    engine::Ref<MaBuGame> maBu;
    engine::Ref<MaBuGame> tuoBa;
    engine::Ref<MaBuGame> xiChenQi;
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<QingJieGongJuGame>& t);

protected:
    void Start() override;
};
