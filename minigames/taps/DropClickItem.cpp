/*
 * Takes one item from its fall to one of three ends: arrival, tap or cancel. Start ties the button
 * to Click, while DropClickGame calls Play right after making the item and Cancel when the round
 * ends. Hits and misses are reported through the game's Instance.
 */
#include "minigames/taps/DropClickItem.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "minigames/taps/DropClickGame.h"

namespace {
constexpr float kMissFade = 0.5f;
constexpr float kHitFade = 0.25f;
constexpr float kRemoveDelay = 0.5f;
}  // namespace

void DropClickItem::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener(engine::Action<>::Method(this, &DropClickItem::Click));
}

void DropClickItem::Play(float targetPosY) {
    // The duration is fixed, so an item with further to fall moves faster: 900 units in 3 s is 300
    // a second, 600 units is 200.
    engine::Tweens::MoveY(transform(), targetPosY, flyTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<DropClickItem>(this)] {
            DropClickItem* item = self.Get();
            if (!item) return;
            // A missed item stops taking taps while it fades: a tap on it must not score.
            MyUGUI::FadeWithRay(item->transform(), 0, kMissFade);
            MyPlaySound::Play("碰娃娃", 0);
            DropClickGame::Instance()->AddFailScore();
        });
}

void DropClickItem::Click() {
    // The item stays for 0.5 s after a hit, and further taps in that time must not score again.
    if (clicked_) return;
    clicked_ = true;
    DropClickGame* game = DropClickGame::Instance();
    game->AddEffect(transform()->position());
    game->AddScore();
    // Stops the fall, whose completion would otherwise count a miss for an item already hit.
    engine::Tweens::Kill(transform());
    MyUGUI::FadeWithRay(transform(), 0, kHitFade);
    MySuperInvoke::Run(kRemoveDelay, engine::Action<>::Owned(this, [this] {
                           gameObject()->SetActive(false);
                           engine::Destroy(gameObject());
                       }));
}

void DropClickItem::Cancel() {
    engine::Tweens::Kill(transform());
    MyUGUI::FadeWithRay(transform(), 0, kHitFade);
}

void DropClickItem::Reflect(engine::TypeBuilder<DropClickItem>& t) {
    t.Method("Play", &DropClickItem::Play)
        .Method("Click", &DropClickItem::Click)
        .Method("Cancel", &DropClickItem::Cancel)
        .Method("Finish", &DropClickItem::Finish);
}
