/*
 * Passes the finish of a pixel-count reveal on to other parts of the scene. Start subscribes
 * Finish to the reveal's finishEvent, and Finish tells its own listeners before it advances the
 * two step sequences. A reference without the needed component is logged and skipped, so the
 * remaining steps still run.
 */
#include "interaction/reveal/ImageChangeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "interaction/reveal/ImageChange2.h"
#include "ui/steps/UIInteractiveManager.h"

namespace {
// An unset node and a node without the component give the same error and null, so callers need one
// test.
UIInteractiveManager* ManagerOn(engine::Transform* node, const char* field) {
    UIInteractiveManager* m = node ? node->gameObject()->GetComponent<UIInteractiveManager>() : nullptr;
    if (!m) engine::Log::Error(std::string("ImageChangeManager: ") + field + " has no UIInteractiveManager");
    return m;
}
}  // namespace

void ImageChangeManager::Reflect(engine::TypeBuilder<ImageChangeManager>& t) {
    t.Method("Play", &ImageChangeManager::Play).Method("Finish", &ImageChangeManager::Finish);
}

void ImageChangeManager::Start() {
    engine::Transform* node = imageTran.Get();
    ImageChange2* reveal = node ? node->gameObject()->GetComponent<ImageChange2>() : nullptr;
    if (!reveal) {
        engine::Log::Error("ImageChangeManager: imageTran has no ImageChange2");
        return;
    }
    reveal->finishEvent.AddListener(engine::Action<>::Method(this, &ImageChangeManager::Finish));
}

void ImageChangeManager::Play() {
    if (UIInteractiveManager* m = ManagerOn(startUI.Get(), "startUI")) m->Play();
}

void ImageChangeManager::Finish() {
    // Listeners run before startUI and dragTool are read, so they act ahead of both sequences.
    finEvent.Invoke();
    engine::Log::Info("ImageChangeManager.Finish");
    // Handles first: the first sequence's next step may remove the second.
    engine::Ref<engine::Transform> second = dragTool;
    if (UIInteractiveManager* m = ManagerOn(startUI.Get(), "startUI")) m->PlayNext();
    if (UIInteractiveManager* m = ManagerOn(second.Get(), "dragTool")) m->PlayNext();
}
