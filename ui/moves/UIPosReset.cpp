#include "ui/moves/UIPosReset.h"

#include "engine/tween/Tweens.h"

void UIPosReset::Reflect(engine::TypeBuilder<UIPosReset>& t) { t.Method("SetEnable", &UIPosReset::SetEnable); }

void UIPosReset::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (value) {
        engine::GameObject* item = This();
        engine::Ref<UIPosReset> self(this);
        tweener = engine::Tweens::LocalMove(item->transform(), engine::Vector3::zero(), 0.2f).OnComplete([self] {
            if (UIPosReset* s = self.Get()) s->NextStep();
        });
    } else {
        tweener.Kill();
    }
}
