// The second new-goods game: up to 8 marked shelf places drawn at random, a copy of each place's good
// in the basket aimed at it; it ends on the last placement. With no marked place it ends at Play.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class ViewItemDisplay;

class NewGoodsMoveInGame2 : public Singleton<NewGoodsMoveInGame2> {
    ENGINE_COMPONENT(NewGoodsMoveInGame2, Singleton<NewGoodsMoveInGame2>)
public:
    NewGoodsMoveInGame2() = default;
    NewGoodsMoveInGame2(const NewGoodsMoveInGame2&) = default;

    engine::Ref<engine::Transform> targetParent;
    std::vector<engine::Ref<engine::GameObject>> dragItems;
    std::vector<engine::Ref<engine::Transform>> allTargets;
    engine::Ref<ViewItemDisplay> lanZiView;
    engine::Ref<engine::Transform> content;
    int score = 0;
    int scoreMax = 8;
    engine::Event<> finEvent;

    void Init();
    void Play();
    void AddScore();
    void Finish();

    static void Reflect(engine::TypeBuilder<NewGoodsMoveInGame2>& t);

protected:
    void Start() override { Init(); }
};
