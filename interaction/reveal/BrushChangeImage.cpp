/*
 * Plugs a picture reveal into two step sequences. Start hooks Finish to the reveal's finishEvent,
 * Play launches the StartBtn sequence, and Finish advances both sequences before it informs the
 * outside. No state records that a finish has happened, so a repeated Finish advances the
 * sequences again.
 */
#include "interaction/reveal/BrushChangeImage.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/reveal/ImageChange2.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kPlayDelay = 0.8f;

// A null node and a node without the component both give nullptr and one log line, so callers need
// a single test.
UIInteractiveManager* ManagerOn(engine::Transform* node, const char* field) {
    UIInteractiveManager* m = node ? node->gameObject()->GetComponent<UIInteractiveManager>() : nullptr;
    if (!m) engine::Log::Error(std::string("BrushChangeImage: ") + field + " has no UIInteractiveManager");
    return m;
}
}  // namespace

void BrushChangeImage::Reflect(engine::TypeBuilder<BrushChangeImage>& t) {
    t.Method("Play", &BrushChangeImage::Play).Method("Finish", &BrushChangeImage::Finish);
}

void BrushChangeImage::Start() {
    engine::Transform* node = ImageTrigger.Get();
    if (!node) {
        engine::Log::Error("BrushChangeImage: ImageTrigger is missing");
        return;
    }
    ImageChange2* reveal = node->gameObject()->GetOrAddComponent<ImageChange2>();
    reveal->finishEvent.AddListener(engine::Action<>::Method(this, &BrushChangeImage::Finish));
}

void BrushChangeImage::Play() {
    // StartBtn is read when the lambda runs, so a button assigned during the delay is the one
    // played.
    auto start = [this] {
        if (UIInteractiveManager* m = ManagerOn(StartBtn.Get(), "StartBtn")) m->Play();
    };
    if (auto* view = GetComponent<ViewItemDisplay>()) {
        view->Show(true);
        MySuperInvoke::Run(kPlayDelay, engine::Action<>::Owned(this, start));
    } else {
        start();
    }
}

void BrushChangeImage::Finish() {
    // Copied before the first PlayNext, so a step that changes StartBtn does not change which
    // sequence advances second.
    engine::Ref<engine::Transform> startBtn = StartBtn;
    if (UIInteractiveManager* m = ManagerOn(BrushDragItem.Get(), "BrushDragItem")) m->PlayNext();
    if (UIInteractiveManager* m = ManagerOn(startBtn.Get(), "StartBtn")) m->PlayNext();
    finMsg.SendMessage();
    finEvent.Invoke();
}
