// One frame of the fruit shelf's fly game with four flies in the air (the most it lets fly), the
// swatter ready and no hit yet: the game's rate check, each fly's buzz check and their flight tweens.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "supermarket/cleaning/GhostChuiZiAnim.h"
#include "supermarket/cleaning/GhostGame.h"
#include "supermarket/cleaning/GhostItemCtrl.h"

using namespace engine;

namespace {

void BM_FlyGameFrame(benchmark::State& s) {
    Engine e;
    GameObject* root = GameObject::CreateUI("GhostGame");
    auto* game = root->AddComponent<GhostGame>();
    game->isTeaching = false;
    game->startPosArray.emplace_back(GameObject::CreateUI("Left", root->transform())->transform());
    game->endPosArray.emplace_back(GameObject::CreateUI("Right", root->transform())->transform());
    game->endPosArray.back()->SetLocalPosition({1000, 0, 0});
    game->ghostParent = GameObject::CreateUI("Flies", root->transform())->transform();
    GameObject* templates = GameObject::CreateUI("Templates", root->transform());
    templates->SetActive(false);
    game->ghostPrefabsTran = templates->transform();
    GameObject* fly = GameObject::CreateUI("Fly", templates->transform());
    auto* ctrl = fly->AddComponent<GhostItemCtrl>();
    ctrl->moveTime = 1000;  // the four stay in the air while the frames run
    GameObject* body = GameObject::CreateUI("moveItem", fly->transform());
    ctrl->moveItem = body->transform();
    GameObject* hit = GameObject::CreateUI("Hit", body->transform());
    hit->AddComponent<GhostChuiZiAnim>()->slot = hit->transform();
    GameObject* swatter = GameObject::CreateUI("Swatter", root->transform());
    swatter->AddComponent<ItemActionTrigger>()->isShowGuide = false;
    game->dragItem = swatter->AddComponent<DragItem>();
    e.Step(0.016f);
    game->Play();
    for (int i = 0; i < 8 * 60 && game->ghostParent->childCount() < GhostGame::kMaxFlies; ++i) e.Step(1.0f / 60);
    if (game->ghostParent->childCount() != GhostGame::kMaxFlies) s.SkipWithError("four flies never flew");
    for (int i = 0; i < 120; ++i) e.Step(1.0f / 60);  // past the first buzz of each
    AllocationCounter a;
    for (auto _ : s) e.Step(1.0f / 60);
    a.Report(s);
}
BENCHMARK(BM_FlyGameFrame);

}  // namespace
