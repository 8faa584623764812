// Holds the run-wide flag of the back key and keeps its object across scene loads. Every copy a
// scene brings is kept.
#pragma once

#include "engine/core/Component.h"

class GameSceneRunManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameSceneRunManager, engine::Behaviour)
public:
    // True until the back key's first exit press of this run of the app.
    static bool IsFirstClickExitBtn;
    // Tests only: each test is a fresh run of the app.
    static void ResetForTests() { IsFirstClickExitBtn = true; }

    void Play() {}

    static void Reflect(engine::TypeBuilder<GameSceneRunManager>& t) { t.Method("Play", &GameSceneRunManager::Play); }

protected:
    void Start() override;
};
