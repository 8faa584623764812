// The bubble game of a shelf: the sponge visits every dirty spot under the game; each spot counts and
// moves the shared bar; the last raises finEvent. With no spot it ends at Play.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItem;
class PaoPaoDisplayAnim;

class PaoPaoDisplayGameCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(PaoPaoDisplayGameCtrl, engine::Behaviour)
public:
    PaoPaoDisplayGameCtrl() = default;
    PaoPaoDisplayGameCtrl(const PaoPaoDisplayGameCtrl&) = default;

    static constexpr float kBarHideDelay = 0.2f;

    std::vector<engine::Ref<PaoPaoDisplayAnim>> paoPaoDisplayAnims;
    engine::Ref<DragItem> dragItem;
    int score = 0;
    int scoreMax = 0;
    engine::Event<> finEvent;

    void Play();
    void AddScore();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<PaoPaoDisplayGameCtrl>& t);

protected:
    void Start() override;
};
