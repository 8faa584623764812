/*
 * Runs the more-games corner in both its forms. Start hides the panels and, when its canvas has a
 * list or record to give, calls ShowItem, which starts the Anim coroutine; this slides the panels
 * in, waits, fills the tiles and sets isPlaying. From then on the call to Wiggle in Update has an
 * effect. The two forms differ in where the records come from and in which tile method reads them.
 */
#include "services/apps/MoreGameBtnAnim.h"

#include "engine/tween/Tweens.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/tools/ArrayTools.h"
#include "foundation/ui/MyUGUI.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"

void MoreGameCorner::HidePanels() {
    if (engine::Transform* p = moveItem1.Get()) MyUGUI::FadeWithRay(p, 0, 0);
    if (engine::Transform* p = moveItem2.Get()) MyUGUI::FadeWithRay(p, 0, 0);
}

// Without the first panel nothing moves, the second included, since its slide starts when the
// first one ends.
void MoreGameCorner::Slide() {
    engine::Transform* first = moveItem1.Get();
    if (!first) return;
    engine::Tweens::Kill(first);
    if (engine::Transform* p = moveItem2.Get()) engine::Tweens::Kill(p);
    MyUGUI::FadeWithRay(first, 1, 0);
    if (engine::Transform* start = startPos1.Get()) first->SetPosition(start->position());
    // The refs are copied into the callback and resolved again there, because a panel may be gone
    // 0.3 s later. Two slides of 0.3 s make up the 0.6 s that Anim waits.
    engine::Ref<engine::Transform> second = moveItem2, start2 = startPos2, end2 = endPos2;
    engine::Tweens::LocalMove(first, {0, 0, 0}, 0.3f).SetEase(engine::Ease::Linear).OnComplete([second, start2, end2] {
        engine::Transform* panel = second.Get();
        if (!panel) return;
        MyUGUI::FadeWithRay(panel, 1, 0);
        if (engine::Transform* s = start2.Get()) panel->SetPosition(s->position());
        if (engine::Transform* e = end2.Get()) engine::Tweens::MoveX(panel, e->position().x, 0.3f).SetEase(engine::Ease::Linear);
    });
}

void MoreGameCorner::Wiggle(const engine::Component* owner) {
    if (!isPlaying || items.empty()) return;
    if (!LimitExec::Instance()->IsUsable("RotateAnim", 1, owner)) return;
    // The modulo keeps an index left from a longer list in range: 2 with only two tiles gives 0.
    // An empty ref still uses up its turn.
    if (RecommendedGameDisplayItem* tile = items[static_cast<size_t>(RotateAnimIndex) % items.size()].Get()) tile->RotateAnim();
    RotateAnimIndex = (RotateAnimIndex + 1) % static_cast<int>(items.size());
}

namespace {
template <class Fill>
void FillTiles(std::vector<engine::Ref<RecommendedGameDisplayItem>>& items, const std::vector<engine::JsonNode>& picked, Fill fill) {
    // Pairs by position and stops at the shorter list, so with three tiles and two records the
    // third tile is not touched. The fill has to come first, as it sets the address that
    // ShowImageWithAnim downloads.
    for (size_t i = 0; i < items.size() && i < picked.size(); ++i) {
        RecommendedGameDisplayItem* tile = items[i].Get();
        if (!tile) continue;
        fill(*tile, picked[i]);
        tile->ShowImageWithAnim();
    }
}
}  // namespace

// ---------------------------------------------------------------- overseas

void MoreGameBtnAnim::Reflect(engine::TypeBuilder<MoreGameBtnAnim>&) {}

void MoreGameBtnAnim::Start() {
    HidePanels();
    Canvas_Start_Honor_overseas* canvas = Canvas_Start_Honor_overseas::Instance();
    if (const std::vector<engine::JsonNode>* apps = canvas ? canvas->GetAppDataList() : nullptr) ShowItem(*apps);
}

void MoreGameBtnAnim::ShowItem(const std::vector<engine::JsonNode>& apps) {
    StopCoroutine(anim_);
    anim_ = StartCoroutine(Anim(apps));
}

// Takes the list by value: it is read after the wait, when the caller's list may be gone.
engine::Coroutine MoreGameBtnAnim::Anim(std::vector<engine::JsonNode> apps) {
    Slide();
    co_await engine::Wait::Seconds(0.6f);
    FillTiles(items, ArrayTools::GetRandomItem(apps, 3), [](RecommendedGameDisplayItem& t, const engine::JsonNode& r) { t.SetData(r); });
    isPlaying = true;
}

// ---------------------------------------------------------------- domestic

void MoreGameBtnAnim_guoNei::Reflect(engine::TypeBuilder<MoreGameBtnAnim_guoNei>& t) {
    t.Method("Play", &MoreGameBtnAnim_guoNei::Play).Method("Finish", &MoreGameBtnAnim_guoNei::Finish);
}

void MoreGameBtnAnim_guoNei::Start() {
    HidePanels();
    Canvas_Start_Honor* canvas = Canvas_Start_Honor::Instance();
    if (!canvas) return;
    // This record only tells whether there is anything to show; Anim asks for its own three.
    const engine::JsonNode record = canvas->GetRandomAppData();
    if (record.exists() && !record.IsNull()) ShowItem();
}

void MoreGameBtnAnim_guoNei::ShowItem() {
    StopCoroutine(anim_);
    anim_ = StartCoroutine(Anim());
}

engine::Coroutine MoreGameBtnAnim_guoNei::Anim() {
    Slide();
    co_await engine::Wait::Seconds(0.6f);
    Canvas_Start_Honor* canvas = Canvas_Start_Honor::Instance();
    if (canvas)
        FillTiles(items, canvas->GetRandomAppData(3), [](RecommendedGameDisplayItem& t, const engine::JsonNode& r) { t.SetData2(r); });
    isPlaying = true;
}
