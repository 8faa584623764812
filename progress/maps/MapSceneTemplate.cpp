/*
 * Runs a level map from the moment it opens to the jump into a level. Start sets up buttons, views
 * and music, then LoadData puts the marker on the saved last level. Every tap goes through Listen
 * to LevelBtnClick, which checks the unlock rule, starts the zoom, effect and marker move, saves
 * the new last level and queues ToLevel. The delayed steps share levelName, soundName and the
 * marker, and LevelBtnIsClicked keeps a second tap from starting them again.
 */
#include "progress/maps/MapSceneTemplate.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/sound/BGSoundPlay.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/maps/PathMovementItem.h"
#include "services/MyADManager.h"
#include "ui/display/DisplayComponents.h"
#include "ui/moves/UIJumpAnim.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

void MapSceneTemplate::Start() {
    if (MyADManager* ads = MyADManager::Instance.Get()) {
        ads->ShowBanner();
    } else {
        engine::Log::Info("MapSceneTemplate: no ad manager, no banner");
    }
    MySuperInvoke::Init(true);
    // Stands before this method queues its own delayed fade below, so the clearing cannot take
    // that call with it.
    MySuperInvoke::KillAll();
    if (autoOpenAllLevel) AllLevelUnlock();
    if (BGMusic) BGSoundPlay::PlaySound(BGMusic);
    // The list index is the level number, so an empty entry is skipped but still uses up its
    // number: with buttons[1] empty, buttons[2] remains level 2.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (engine::Button* b = buttons[i].Get()) Listen(b, static_cast<int>(i));
    for (size_t i = 0; i < marks.size(); ++i) {
        engine::Transform* m = marks[i].Get();
        if (!m) continue;
        // A mark acts as a second tap target for the level of the same index, and a mark without a
        // button gets one here.
        auto* b = m->gameObject()->GetComponent<engine::Button>();
        if (!b) b = m->gameObject()->AddComponent<engine::Button>();
        Listen(b, static_cast<int>(i));
    }
    for (auto& v : viewDisplays)
        if (ViewDisplay* d = v.Get()) d->Show();
    for (auto& v : viewItemDisplays)
        if (ViewItemDisplay* d = v.Get()) d->Show();
    if (yingZi)
        MySuperInvoke::Run(1.2f, engine::Action<>::Owned(this, [this] {
            if (engine::Transform* y = yingZi.Get()) MyUGUI::Fade(y, 1, 0.5f);
        }));
    LevelBtnIsClicked = false;
    LoadData();
}

// The level number travels in the object's name and is read back at tap time, so renaming the
// object later changes which level it opens. stoi throws on a name that does not start with a
// number, and the catch turns that into a warning.
void MapSceneTemplate::Listen(engine::Button* button, int index) {
    button->gameObject()->name = std::to_string(index);
    engine::Ref<engine::Button> ref = button;
    button->onClick.AddListener(engine::Action<>::Owned(this, [this, ref] {
        engine::Button* b = ref.Get();
        if (!b) return;
        try {
            LevelBtnClick(std::stoi(b->gameObject()->name));
        } catch (const std::exception&) {
            engine::Log::Warning("MapSceneTemplate: a level button named " + b->gameObject()->name + " is no level");
        }
    }));
}

void MapSceneTemplate::LoadData() {
    // This check must precede the clamp: with no marks the upper bound would be -1, below the
    // lower bound, which std::clamp does not allow.
    if (marks.empty()) {
        engine::Log::Warning("MapSceneTemplate " + gameObject()->name + ": no marks, the marker stays");
        return;
    }
    // A saved level beyond the list falls back to the last mark: level 7 with 5 marks gives index
    // 4. A negative one gives 0.
    int last = std::clamp(PlayerSaveData::GetLastLevel(), 0, static_cast<int>(marks.size()) - 1);
    engine::Transform* mark = marks[static_cast<size_t>(last)].Get();
    engine::Transform* marker = playerMark.Get();
    if (!marker || !mark) return;
    marker->SetParent(mark, false);
    marker->SetLocalPosition({0, 0, 0});
    marker->SetLocalScale({1, 1, 1});
}

void MapSceneTemplate::LevelBtnClick(int i) {
    // With passed level 3, levels up to 4 respond and 5 does not. The flag is set after this test,
    // so a tap on a locked level leaves the map usable. A negative index gets past the test, which
    // is why the list accesses below check both ends.
    if (PlayerSaveData::GetPassedLevel() + 1 < i || LevelBtnIsClicked) return;
    LevelBtnIsClicked = true;
    if (engine::ScrollRect* s = scrollRect.Get()) {
        // The map is halted before the zoom offset is taken from the button's position on it.
        s->StopMovement();
        s->horizontal = s->vertical = false;
    }
    MyPlaySound::Play("click_btn");
    // A missing button costs the zoom and the effect; the marker, the save and the scene load
    // still go ahead.
    engine::Button* button = i >= 0 && i < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(i)].Get() : nullptr;
    if (!button) {
        engine::Log::Warning("MapSceneTemplate: no button for level " + std::to_string(i) + ", no zoom or effect");
    } else {
        if (ScaleController* zoom = scaleController.Get()) {
            engine::Transform* target = targetTran.Get();
            // The offset points from the tapped button to the target point, in world units;
            // dividing by unit converts it to the scale of the zoom limits. With unit 0.01 an x
            // offset of 3 becomes 300, and an xMax of 250 cuts it to 250. Limits left at 0 give a
            // zoom position of zero.
            engine::Vector3 offset = target ? target->position() - button->transform()->position() : engine::Vector3{};
            float unit = CoordinateConversion::UIDistance2World();
            zoom->zoomPos = {std::clamp(offset.x / unit, xMin, xMax), std::clamp(offset.y / unit, yMin, yMax), 0};
            zoom->ToZoom();
        }
        if (engine::GameObject* fx = EffectGO.Get()) engine::Instantiate(fx, button->transform(), false);
    }
    if (engine::Transform* marker = playerMark.Get()) {
        // The jump animations on the marker, inactive children included, are stopped before
        // another movement takes it over.
        for (UIJumpAnim* j : marker->gameObject()->GetComponentsInChildren<UIJumpAnim>(true)) j->Stop();
        if (moveType == MoveType::Fade) {
            // The fade variant is timed from the tap: a 0.25 s rise, the move to the new mark at
            // 0.5 s with a 0.5 s animation, and the particles at 1.0 s as that ends. All of it
            // fits within kLoadDelay.
            MyUGUI::AnchorMoveToWithFade(marker, {0, kJumpRise}, 0.25f);
            MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [this, i] { PlaceMarkerFade(i); }));
            MySuperInvoke::Run(1.0f, engine::Action<>::Owned(this, [this] {
                if (engine::ParticleSystem* p = liZi.Get()) p->Play();
            }));
        } else if (auto* path = GetComponent<PathMovementItem>()) {
            // The walk starts from the saved level, so this must run before SetLastLevel below.
            // With the order swapped, MoveTo would find the marker already at i and return without
            // moving.
            path->currentPathIndex = PlayerSaveData::GetLastLevel();
            path->MoveTo(i);
        } else {
            engine::Log::Warning("MapSceneTemplate " + gameObject()->name + ": no PathMovementItem, the marker stays");
        }
    }
    PlayerSaveData::SetLastLevel(i);
    // levelName has to be settled before ToLevel fires. Index 0 without an entry becomes "LV1",
    // since the fallback counts from 1.
    if (i >= 0 && i < static_cast<int>(sceneNames.size())) {
        levelName = sceneNames[static_cast<size_t>(i)];
    } else {
        levelName = "LV" + std::to_string(i + 1);
        engine::Log::Info("MapSceneTemplate: no scene name for level " + std::to_string(i) + ", " + levelName);
    }
    if (!soundName.empty())
        MySuperInvoke::Run(1.0f, engine::Action<>::Owned(this, [this] { MyPlaySound::Play(soundName); }));
    // ToLevel is queued by its name and takes no argument, so the scene reaches it through
    // levelName.
    Invoke("ToLevel", kLoadDelay);
}

// Runs 0.5 s after the tap, so the marker and the mark are looked up again here instead of being
// carried over from LevelBtnClick.
void MapSceneTemplate::PlaceMarkerFade(int i) {
    engine::Transform* marker = playerMark.Get();
    engine::Transform* mark = i >= 0 && i < static_cast<int>(marks.size()) ? marks[static_cast<size_t>(i)].Get() : nullptr;
    if (!marker) return;
    if (!mark) {
        engine::Log::Warning("MapSceneTemplate: no mark for level " + std::to_string(i) + ", the marker stays");
        return;
    }
    marker->SetParent(mark, false);
    marker->SetLocalPosition({0, 0, 0});
    MyUGUI::AnchorMoveToWithDisplay(marker, {0, -kJumpRise}, 0.5f, true);
}

void MapSceneTemplate::ToLevel() { MySceneLoader::LoadScene(levelName); }

// A passed level of 99 lets indices up to 100 through the test in LevelBtnClick.
void MapSceneTemplate::AllLevelUnlock() { PlayerSaveData::SetPassedLevel(99); }

void MapSceneTemplate::ClearPassedLevel() { PlayerSaveData::ClearPassedLevel(); }

void MapSceneTemplate::Reflect(engine::TypeBuilder<MapSceneTemplate>& t) {
    t.Method("LevelBtnClick", &MapSceneTemplate::LevelBtnClick);
    t.Method("LoadData", &MapSceneTemplate::LoadData);
    t.Method("ToLevel", &MapSceneTemplate::ToLevel);
    t.Method("AllLevelUnlock", &MapSceneTemplate::AllLevelUnlock);
    t.Method("ClearPassedLevel", &MapSceneTemplate::ClearPassedLevel);
}
