// The folding menu of buttons (settings, back to the start screen, back to the map, cancel): a scene
// singleton. Its items (ButtonItem; every one in its object and below when `items` is empty at
// creation) slide out along a row or a column, `space` units apart, with a little turn, and fold
// back when the player presses outside the menu's background `bg`.
//
// When created it folds at once and wires the buttons: `cancelBtn` folds, `settingBtn` opens,
// `startBtn` and `mapBtn` (optional) leave through the SceneChangeCtrl on its object.
// ChangeDisplay(value, time) lays the items out for the state over `time` (negative: 0.3 s): each
// item's tweens are killed and it moves to (space x index, 0) or (0, -space x index); from half way
// it turns to 60 degrees about z over the second half, and when the move ends it turns back over
// half the time; an item shown in the new layout gets alpha 1 and takes presses at once, one hidden
// gets alpha 0 and lets presses through once it has turned back. A time of 0 places every item at
// once, without turning.
//
// While open, a press of the primary pointer is tested against `bg` in world space (every 2D
// collider at the press's world point, so it works on camera canvases): one on `bg`'s object logs
// "touch" and the menu stays open; otherwise it folds over 0.3 s and logs "unTouch".
#pragma once

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "foundation/Singleton.h"
#include "ui/buttons/ButtonItem.h"

class ButtonPackage : public Singleton<ButtonPackage> {
    ENGINE_COMPONENT(ButtonPackage, Singleton<ButtonPackage>)
public:
    ButtonPackage() = default;
    ButtonPackage(const ButtonPackage&) = default;

    static constexpr float kDefaultTime = 0.3f;
    static constexpr float kTurn = 60;

    std::vector<engine::Ref<ButtonItem>> items;
    bool isOpen = false;
    float space = 200;
    engine::Ref<engine::Button> cancelBtn;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Button> mapBtn;
    engine::Ref<engine::BoxCollider2D> bg;

    // Toggles the menu.
    void ChangeDisplay(float time);
    void ChangeDisplay(bool value, float time);
    void DisplayType1() { ChangeDisplay(true, kDefaultTime); }   // open
    void DisplayType2() { ChangeDisplay(false, kDefaultTime); }  // fold
    // The ViewItemDisplay of its object.
    void Show();
    void Hide();

    static void Reflect(engine::TypeBuilder<ButtonPackage>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void ToStart();
    void ToMap();
};
