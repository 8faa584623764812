/*
 * Plays a pouring animation as a set of delayed calls, all scheduled at the moment of the drop.
 * The times come from Timeline and the stream's target from StreamEnd, the two virtual methods
 * through which a subclass changes the run. The scene references are looked up again when each
 * step runs, so an empty one skips its part and the rest carries on.
 */
#include "progress/pouring/Lv5_3JiaJiuGame.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/guide/Guide.h"
#include "ui/display/DisplayComponents.h"

void Lv5_3JiaJiuGame::AnimPlay(engine::GameObject* targetGO) {
    if (!targetGO) return;
    const Settings s = Timeline();
    if (Guide* g = Guide::Instance()) g->End();
    auto* group = targetGO->GetComponent<engine::CanvasGroup>();
    if (!group) group = targetGO->AddComponent<engine::CanvasGroup>();
    // Keeps the dropped bottle from receiving pointer input while the timeline moves it.
    group->SetBlocksRaycasts(false);
    DragItemActionStart(targetGO);
    if (auto* c = targetGO->GetComponent<engine::Canvas>()) c->SetOverrideSorting(true);
    engine::Transform* bottle = targetGO->transform();
    if (engine::Transform* holder = slot.Get()) {
        bottle->SetParent(holder, true);
        // Local zero is the holder's own position and rotation, so the bottle takes on the
        // holder's tilt.
        engine::Tweens::LocalMove(bottle, {0, 0, 0}, s.snap);
        engine::Tweens::LocalRotate(bottle, {0, 0, 0}, s.snap);
    }
    // The steps run later, when the bottle may be gone, so they hold a Ref and test it instead of
    // keeping the raw pointer.
    engine::Ref<engine::Transform> bottleRef = bottle;
    // Each delay counts from the drop, not from the step before, so moving one step does not shift
    // the others.
    auto at = [this](float seconds, auto fn) { MySuperInvoke::Run(seconds, engine::Action<>::Owned(this, std::move(fn))); };

    at(s.pour, [this, s, bottleRef] {
        if (engine::Transform* b = bottleRef.Get()) MyUGUI::FadeImmediate(b, 0);
        if (engine::Transform* p = jiuJingPing2.Get()) MyUGUI::FadeImmediate(p, 1);
        if (engine::Transform* stream = shuiQingDao.Get()) {
            MyUGUI::Fade(stream, 1, s.streamInSeconds);
            engine::Transform* end = StreamEnd();
            if (s.streamTravelSeconds > 0 && end) {
                engine::Ref<engine::Transform> st = stream;
                float fade = s.streamFadeSeconds;
                engine::Tweens::Move(stream, end->position(), s.streamTravelSeconds).OnComplete([st, fade] {
                    if (engine::Transform* t = st.Get()) MyUGUI::Fade(t, 0, fade);
                });
            }
        }
        for (engine::Transform* h : {hideImg.Get(), hideImg2.Get()})
            if (h) MyUGUI::Fade(h, 0, s.hideSeconds);
        MyPlaySound::Play("倒水");
    });
    at(s.fill, [this, s] {
        // The cup's plain fade is the fallback, both when the settings turn the water display off
        // and when its reference is empty.
        WaterDisplayAnim* water = s.useWaterDisplay ? waterDisplayAnim.Get() : nullptr;
        if (water) {
            water->UpdateDisplay(1, s.fillSeconds);
        } else if (engine::Transform* cup = shuiInBeiZi.Get()) {
            MyUGUI::Fade(cup, 1, s.fillSeconds);
        }
    });
    // With the base times the stream is gone at 1.2 + 0.5 = 1.7 s. A negative value schedules
    // nothing: in Lv5_3JiaJiuGame2 the stream arrives at 0.2 + 0.5 = 0.7 s and fades from there.
    if (s.streamOut >= 0)
        at(s.streamOut, [this, s] {
            if (engine::Transform* stream = shuiQingDao.Get()) MyUGUI::Fade(stream, 0, s.streamFadeSeconds);
        });
    at(s.upright, [this, s, bottleRef] {
        if (engine::Transform* b = bottleRef.Get()) MyUGUI::FadeImmediate(b, 1);
        if (engine::Transform* p = jiuJingPing2.Get()) MyUGUI::FadeImmediate(p, 0);
        // Turning the holder turns the bottle parented to it. The turn ends at 2.2 + 0.2 = 2.4 s,
        // as the move away starts, and that ends at 2.4 + 1.0 = 3.4 s, as finEvent fires; change
        // these times together.
        if (engine::Transform* holder = slot.Get()) engine::Tweens::Rotate(holder, {0, 0, 0}, s.uprightSeconds);
    });
    at(s.away, [this, s] {
        engine::Transform* holder = slot.Get();
        engine::Transform* out = outScreenPos.Get();
        if (holder && out) engine::Tweens::Move(holder, out->position(), s.awaySeconds);
    });
    at(s.finish, [this] { finEvent.Invoke(); });
}
