#include "ui/moves/UIMovePathAutoLoop.h"

#include "engine/core/Log.h"
#include "ui/moves/UIMovePath.h"

void UIMovePathAutoLoop::Reflect(engine::TypeBuilder<UIMovePathAutoLoop>& t) {
    t.Method("Restart", &UIMovePathAutoLoop::Restart);
}

void UIMovePathAutoLoop::Start() {
    auto* path = GetComponent<UIMovePath>();
    if (!path) {
        engine::Log::Warning("UIMovePathAutoLoop: no UIMovePath on " + gameObject()->name);
        return;
    }
    path->finMsg = MyMessage(gameObject(), "Restart", "", nullptr);
    Restart();
}

void UIMovePathAutoLoop::Restart() {
    if (auto* path = GetComponent<UIMovePath>()) path->Move();
}
