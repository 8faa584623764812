/*
 * Runs the start screen from timers set up in Start: a delayed call brings in the music and
 * titles, and calls by name reach DetailDisplay and, after a tap, ToMap. The strings given to
 * Invoke match the names registered in Reflect, so a rename has to touch both places. Scene
 * references are checked at each use, so a part left unset is skipped while the others still run.
 */
#include "ui/start/StartSceneTemplate.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/sound/BGSoundPlay.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVexta.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/anims/UIScaleAnim.h"
#include "ui/start/TitleDisplay.h"
#include "ui/start/TitleDisplay2.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

void StartSceneTemplate::Reflect(engine::TypeBuilder<StartSceneTemplate>& t) {
    t.Method("TitleDisplay", &StartSceneTemplate::TitleDisplay)
        .Method("DetailDisplay", &StartSceneTemplate::DetailDisplay)
        .Method("StartBtnClick", &StartSceneTemplate::StartBtnClick)
        .Method("ToMap", &StartSceneTemplate::ToMap);
}

void StartSceneTemplate::Start() {
    if (engine::Transform* btn = startBtn.Get()) {
        MethodExtensionForVexta::GetOrAddComponent<engine::Button>(btn)->onClick.AddListener(
            engine::Action<>::Method(this, &StartSceneTemplate::StartBtnClick));
        // The component may come from the scene with settings of its own; the ones below overwrite
        // them.
        UIScaleAnim* pulse = MethodExtensionForVexta::GetOrAddComponent<UIScaleAnim>(btn);
        pulse->scaleMin = {0.9f, 0.9f, 0};
        pulse->scaleMax = {1.2f, 1.2f, 0};
        pulse->durationMin = 1;
        pulse->durationMax = 1;
        pulse->autoStart = true;
    } else {
        engine::Log::Error("StartSceneTemplate: startBtn is missing");
    }
    MySuperInvoke::Run(0.1f, engine::Action<>::Owned(this, [this] {
                           if (BGMusic) BGSoundPlay::PlaySound(BGMusic);
                           TitleDisplay();
                       }));
    // Counted from Start, not from the titles, so the details come about 1.4 s after the titles
    // begin (1.5 - 0.1).
    Invoke("DetailDisplay", 1.5f);
}

void StartSceneTemplate::TitleDisplay() {
    // The leading `::` is needed: inside this class plain TitleDisplay names the method, which
    // hides the class of the same name.
    if (::TitleDisplay* t = title.Get()) t->Play();
    if (TitleDisplay2* t = title2.Get()) t->Play();
}

void StartSceneTemplate::DetailDisplay() {
    if (ViewDisplay* v = detailView.Get()) v->Show();
    if (ViewDisplay* v = detailView2.Get()) v->Show();
    if (ViewItemDisplay* v = EffectAfterShow.Get()) v->Show();
}

void StartSceneTemplate::StartBtnClick() {
    MyPlaySound::Play(StartBtnClickSound, 0);
    // Scheduled before the button is looked up, so the scene change does not depend on the button
    // or its effect.
    Invoke("ToMap", 1.5f);
    engine::Transform* btn = startBtn.Get();
    if (!btn) return;
    if (engine::GameObject* effect = engine::Instantiate(EffectPrefab.Get(), btn))
        effect->transform()->SetPosition(btn->position());
}

void StartSceneTemplate::ToMap() { MySceneLoader::LoadScene(NextSceneName); }
