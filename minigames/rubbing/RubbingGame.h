// Grating in three passes: the tool is slid along chain 1, 2, then 3; at the end of each chain the
// tool goes away while one round of the grating animation plays, and comes back on the next chain at
// the round's end. After the third round the ingredient's view hides and `finEvent` follows 0.5 s
// later. The tool is expected to be live for ever (its chains decide the passes, not a release).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class ArrowOrbitBtn;
class DragItemWithArrowBtn;
class Lv3PaoSiAnim;
class ViewItemDisplay;

class RubbingGame : public engine::Behaviour {
    ENGINE_COMPONENT(RubbingGame, engine::Behaviour)
public:
    RubbingGame() = default;
    RubbingGame(const RubbingGame&) = default;

    static constexpr float kStartDelay = 0.5f;
    static constexpr float kFinishDelay = 0.5f;

    engine::Ref<DragItemWithArrowBtn> dragItem;
    engine::Ref<ViewItemDisplay> caiView;
    engine::Ref<Lv3PaoSiAnim> paoSiAnim;
    engine::Ref<ArrowOrbitBtn> arrowBtn1;
    engine::Ref<ArrowOrbitBtn> arrowBtn2;
    engine::Ref<ArrowOrbitBtn> arrowBtn3;
    engine::Event<> finEvent;

    void Play();
    void AnimPlay();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<RubbingGame>& t);

private:
    void PassEnd(int pass);
    void RoundEnd(int pass);
};
