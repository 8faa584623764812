#include "ui/words/WordFlowEffect.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/ui/MyUGUI.h"

void WordFlowEffect::OnEnable() {
    if (prepared_) return;
    prepared_ = true;
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
}

void WordFlowEffect::Play() {
    engine::Transform* item = MoveItem.Get();
    if (!item) {
        engine::Log::Warning("WordFlowEffect: '" + gameObject()->name + "' has no MoveItem; the word does not fly");
    } else {
        item->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetAlpha(1);
        engine::Transform* from = startPos.Get();
        engine::Transform* to = endPos.Get();
        if (!from || !to) {
            engine::Log::Warning("WordFlowEffect: '" + gameObject()->name + "' lacks its start or end point");
        } else {
            item->SetPosition(from->position());
            move_.Kill();
            engine::Ref<engine::Transform> moving = item;
            move_ = engine::Tweens::Move(item, to->position(), 1.0f).OnComplete([moving] {
                if (engine::Transform* t = moving.Get()) MyUGUI::Fade(t, 0, 0.5f);
            });
        }
    }
    MyPlaySound::Play("呼啦圈成功", 0);
    MyPlaySound::Play(soundName, 0);
}

void WordFlowEffect::Reflect(engine::TypeBuilder<WordFlowEffect>& t) {
    t.Method("Play", &WordFlowEffect::Play).Method("Finish", &WordFlowEffect::Finish);
}
