/*
 * Drives the report card from one burst of timers: Play queues the content, bars, score and cheer
 * side by side, so their order rests on the time constants alone. ShowScore puts the score for the
 * current body check in target_, and the roll callback reads it 0.1 s later. Cheer brings up the
 * close button, whose click leads to Finish and so to finEvent.
 */
#include "progress/bodycheck/TiZhiBaoGaoAnim.h"

#include <iterator>

#include "engine/core/Log.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "progress/bodycheck/Lv1FenShuAnim.h"
#include "progress/bodycheck/Lv1GameManager.h"
#include "progress/bodycheck/TiZhiBaoGaoItemAnim.h"
#include "progress/player/TotalGameManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
ViewItemDisplay* ViewOf(engine::Component* c) { return c ? c->GetComponent<ViewItemDisplay>() : nullptr; }
}  // namespace

void TiZhiBaoGaoAnim::Reflect(engine::TypeBuilder<TiZhiBaoGaoAnim>& t) {
    t.Method("Play", &TiZhiBaoGaoAnim::Play).Method("Finish", &TiZhiBaoGaoAnim::Finish);
}

int TiZhiBaoGaoAnim::ScoreOf(int index) {
    // The index follows the level through GetCurrentIndex: level 8 gives 2, so the score is 65.
    static constexpr int kScores[] = {45, 58, 65, 75, 88, 95};
    if (index < 0 || index >= static_cast<int>(std::size(kScores))) return 0;
    return kScores[index];
}

void TiZhiBaoGaoAnim::Start() { Init(); }

// Start and Play both call this, and whichever comes first does the work. Without the guard a
// second pass would add Finish to the button twice, and one tap would raise finEvent twice.
void TiZhiBaoGaoAnim::Init() {
    if (inited_) return;
    inited_ = true;
    if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &TiZhiBaoGaoAnim::Finish));
    if (Lv1FenShuAnim* score = fenShuAnim.Get()) score->gameObject()->SetActive(false);
}

void TiZhiBaoGaoAnim::Play() {
    Init();
    if (ViewItemDisplay* own = GetComponent<ViewItemDisplay>())
        own->ShowImmediately();
    else
        engine::Log::Warning("TiZhiBaoGaoAnim: no ViewItemDisplay on " + gameObject()->name);
    if (ViewItemDisplay* bg = bgView.Get()) bg->Show();
    MySuperInvoke::Run(kContentTime, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* content = contentView.Get()) content->Show();
                       }));
    for (size_t i = 0; i < itemAnims.size(); ++i) {
        engine::Ref<TiZhiBaoGaoItemAnim> bar = itemAnims[i];
        // Bar 5 starts at 0.75 + 1.5 = 2.25 s and is full at 2.75 s, just as the score appears.
        // More bars than six would still be filling then, since nothing ties the score to their
        // end.
        MySuperInvoke::Run(kFirstBarTime + kBarInterval * static_cast<float>(i), engine::Action<>::Owned(this, [bar] {
                               if (TiZhiBaoGaoItemAnim* b = bar.Get()) b->Play();
                           }));
    }
    MySuperInvoke::Run(kScoreShowTime, engine::Action<>::Method(this, &TiZhiBaoGaoAnim::ShowScore));
    // target_ is read when the timer fires, not when it is queued, so kScoreRollTime must stay
    // later than kScoreShowTime.
    MySuperInvoke::Run(kScoreRollTime, engine::Action<>::Owned(this, [this] {
                           if (Lv1FenShuAnim* score = fenShuAnim.Get()) score->ScoreChange(target_, kScoreRollDuration);
                       }));
    MySuperInvoke::Run(kCheerTime, engine::Action<>::Method(this, &TiZhiBaoGaoAnim::Cheer));
}

void TiZhiBaoGaoAnim::ShowScore() {
    target_ = ScoreOf(Lv1GameManager::Instance()->GetCurrentIndex());
    if (Lv1FenShuAnim* score = fenShuAnim.Get())
        score->gameObject()->SetActive(true);
    else
        engine::Log::Warning("TiZhiBaoGaoAnim: fenShuAnim is empty; no score shown");
}

void TiZhiBaoGaoAnim::Cheer() {
    const TotalGameManager* progress = TotalGameManager::Instance();
    // With no TotalGameManager the level counts as 1, which picks the cheer for the low levels.
    const int level = progress ? progress->level : 1;
    MyPlaySound::Play(level < 10 ? "加油" : "欢呼");
    if (ViewItemDisplay* close = ViewOf(closeBtn.Get()))
        close->Show();
    else
        engine::Log::Warning("TiZhiBaoGaoAnim: the close button has no ViewItemDisplay");
}

void TiZhiBaoGaoAnim::Finish() {
    // The button goes first, so that a second tap cannot raise finEvent again.
    if (engine::Button* b = closeBtn.Get()) b->gameObject()->SetActive(false);
    if (ViewItemDisplay* content = contentView.Get()) content->Hide();
    if (ViewItemDisplay* bg = bgView.Get()) bg->Hide();
    finEvent.Invoke();
    // The own view stays for kHideTime, because hiding it at once would leave the content and
    // background no time to go. Listeners of finEvent therefore run while it is still shown.
    MySuperInvoke::Run(kHideTime, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* own = GetComponent<ViewItemDisplay>()) own->HideImmediately();
                       }));
}
