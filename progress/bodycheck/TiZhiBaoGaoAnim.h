// The body report: a card that slides in after the scan. Play shows the report's own view at once
// and the background, the content 0.25 s later, bar i at 0.75 + 0.3 i s, the score at 2.75 s (rolling
// from 2.85 s over 1.5 s to the score of this body check) and at 4.25 s the cheer ("加油" below level
// 10, else "欢呼") and the close button. The close button's tap (Finish) hides the card, raises
// `finEvent` at once and hides the report's own view 0.5 s later.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class Lv1FenShuAnim;
class TiZhiBaoGaoItemAnim;
class ViewItemDisplay;

class TiZhiBaoGaoAnim : public engine::Behaviour {
    ENGINE_COMPONENT(TiZhiBaoGaoAnim, engine::Behaviour)
public:
    TiZhiBaoGaoAnim() = default;
    TiZhiBaoGaoAnim(const TiZhiBaoGaoAnim&) = default;

    static constexpr float kContentTime = 0.25f;
    static constexpr float kFirstBarTime = 0.75f;
    static constexpr float kBarInterval = 0.3f;
    static constexpr float kScoreShowTime = 2.75f;
    static constexpr float kScoreRollTime = 2.85f;
    static constexpr float kScoreRollDuration = 1.5f;
    static constexpr float kCheerTime = 4.25f;
    static constexpr float kHideTime = 0.5f;

    std::vector<engine::Ref<TiZhiBaoGaoItemAnim>> itemAnims;  // the bars, in the order they fill
    engine::Ref<ViewItemDisplay> bgView;
    engine::Ref<ViewItemDisplay> contentView;
    engine::Ref<engine::Button> closeBtn;  // its object carries a ViewItemDisplay
    engine::Ref<Lv1FenShuAnim> fenShuAnim;
    engine::Event<> finEvent;

    void Play();
    void Finish();
    // The score of the body check by its number (0..5: 45, 58, 65, 75, 88, 95); any other gives 0.
    static int ScoreOf(int index);

    static void Reflect(engine::TypeBuilder<TiZhiBaoGaoAnim>& t);

protected:
    void Start() override;

private:
    void Init();
    void ShowScore();
    void Cheer();

    bool inited_ = false;
    int target_ = 0;
};
