// Per-frame cost of a busy kitchen frame: the stirring game with its stick held and moving (the
// pointer pass, the stick following it, its trigger measuring the star), 30 grated shreds and 100
// sprinkled pieces falling. The time scale is set low so that every tween keeps running and no piece
// lands or dies: each measured frame does the same work.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "content/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "minigames/mix/MixGame.h"
#include "minigames/mix/MixStarItem.h"
#include "minigames/sprinkle/SaGuoLiAnim.h"
#include "progress/restaurant/cooking/Lv3PaoSiAnim.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

RectTransform* Rect(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

GameObject* Node(const std::string& name, Transform* parent, Vector2 at, Vector2 size = {100, 100}) {
    GameObject* g = GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    return g;
}

GameObject* Pic(const std::string& name, Transform* parent, Vector2 at) {
    GameObject* g = Node(name, parent, at);
    g->AddComponent<Image>();
    g->AddComponent<CanvasGroup>();
    return g;
}

// The game's camera canvas on a 1920 x 1080 screen.
Transform* CameraCanvas() {
    Screen::SetResolution(1920, 1080);
    return content::CameraCanvas("Canvas");
}

void BM_StirringWithShredsAndPiecesFrame(benchmark::State& state) {
    Engine e;
    MixGame* game = nullptr;
    DragItem* stick = nullptr;
    Lv3PaoSiAnim* grater = nullptr;
    SaGuoLiAnim* sprinkle = nullptr;
    {
        Engine::BuildScope scope;
        Transform* canvas = CameraCanvas();
        GameObject* bowl = Node("Bowl", canvas, {0, 0});
        game = bowl->AddComponent<MixGame>();
        GameObject* star = Pic("Star", bowl->transform(), {0, 0});
        star->AddComponent<MixStarItem>();
        star->SetActive(false);
        game->starPrefab = star;
        for (int i = 0; i < 6; ++i)
            game->starPosArray.emplace_back(
                Node("Pos" + std::to_string(i), bowl->transform(), {600.0f, -400.0f + 150 * i})->transform());
        GameObject* s = Pic("Stick", Node("StickHome", canvas, {-700, -300})->transform(), {0, 0});
        game->starActionTrigger = s->AddComponent<ItemActionTrigger>();
        stick = s->AddComponent<DragItem>();
        game->jiaoBanBang = stick;

        GameObject* g = Node("Grating", canvas, {-300, 200});
        grater = g->AddComponent<Lv3PaoSiAnim>();
        GameObject* shred = Pic("Shred", g->transform(), {0, 0});
        shred->SetActive(false);
        grater->shredPrefab = shred;
        grater->shredParent = Node("Shreds", g->transform(), {0, 0})->transform();

        GameObject* sp = Node("Sprinkle", canvas, {300, 200});
        sprinkle = sp->AddComponent<SaGuoLiAnim>();
        sprinkle->prefabs.emplace_back(Pic("Crumb", sp->transform(), {0, 0}));
        sprinkle->entityParent = Node("Crumbs", sp->transform(), {0, 0})->transform();
        sprinkle->centerPos = sp->transform();
        sprinkle->outPos = Node("Edge", sp->transform(), {150, 0})->transform();
        sprinkle->addCount = 100;
    }
    e.Step(kFrame);
    game->Play();
    for (int i = 0; i < 30; ++i) grater->CreateEntity();
    sprinkle->Play();
    e.Step(kFrame);
    // Every piece's fall started (the delays are at most 0.5 s), then time all but stops.
    for (int i = 0; i < 40; ++i) e.Step(kFrame);
    Time::SetTimeScale(1e-6f);
    InputSystem& input = Input::System();
    input.SetPointer({260, 240});  // on the stick's home
    input.SetButton(0, true);
    e.Step(kFrame);
    e.Step(kFrame);
    if (!stick->isPickUp()) state.SkipWithError("the stick was not picked up");
    AllocationCounter allocs;
    int frame = 0;
    for (auto _ : state) {
        // The stick swings between two points left of the bowl, never reaching a star.
        input.SetPointer((++frame & 1) ? Vector2{300, 300} : Vector2{420, 360});
        e.Step(kFrame);
    }
    allocs.Report(state);
    if (grater->shredParent->childCount() != 30 || sprinkle->entityParent->childCount() != 100)
        state.SkipWithError("shreds or pieces ended early");
}
BENCHMARK(BM_StirringWithShredsAndPiecesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
