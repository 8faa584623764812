#include "content/StubCookingStep.h"

#include "engine/core/Log.h"
#include "foundation/sound/MyPlaySound.h"

namespace content {

void StubCookingStep::Start() {
    if (engine::Button* b = tapBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &StubCookingStep::Tap));
}

// A step ends once, and only after it was played.
void StubCookingStep::Tap() {
    if (!playing_) return;
    playing_ = false;
    engine::Log::Info(gameObject()->name + ": cooked");
    MyPlaySound::SmallSuccess();
    Finish();
}

}  // namespace content
