// Cost of pointer events over a UI tree of 500 nodes: hit search in draw order, enter/exit, drag
// delivery, and the allocations of a steady frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include "content/SampleContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/Unmask.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

class Sink : public Behaviour,
             public IPointerDownHandler,
             public IPointerUpHandler,
             public IPointerClickHandler,
             public IPointerEnterHandler,
             public IPointerExitHandler,
             public IBeginDragHandler,
             public IDragHandler,
             public IEndDragHandler {
    ENGINE_COMPONENT(Sink, Behaviour)
public:
    static inline long long events = 0;
    void OnPointerDown(PointerEventData&) override { ++events; }
    void OnPointerUp(PointerEventData&) override { ++events; }
    void OnPointerClick(PointerEventData&) override { ++events; }
    void OnPointerEnter(PointerEventData&) override { ++events; }
    void OnPointerExit(PointerEventData&) override { ++events; }
    void OnBeginDrag(PointerEventData&) override { ++events; }
    void OnDrag(PointerEventData&) override { ++events; }
    void OnEndDrag(PointerEventData&) override { ++events; }
};

// A canvas with 20 panels, each with a group and 24 images in rows of 6 (500 UI nodes, 500
// graphics); every image handles pointer events.
void BuildTree() {
    Screen::SetResolution(1920, 1080);
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
    for (int p = 0; p < 20; ++p) {
        GameObject* panel = GameObject::CreateUI("Panel", root->transform());
        auto* prt = static_cast<RectTransform*>(panel->transform());
        prt->SetAnchoredPosition({-900.0f + (p % 5) * 400, -400.0f + (p / 5) * 250});
        prt->SetSizeDelta({380, 230});
        panel->AddComponent<Image>();
        panel->AddComponent<CanvasGroup>();
        for (int i = 0; i < 24; ++i) {
            GameObject* item = GameObject::CreateUI("Item", panel->transform());
            auto* rt = static_cast<RectTransform*>(item->transform());
            rt->SetAnchoredPosition({-150.0f + (i % 6) * 60, -80.0f + (i / 6) * 50});
            rt->SetSizeDelta({50, 40});
            item->AddComponent<Image>();
            item->AddComponent<Sink>();
        }
    }
}

// One frame of a held pointer sliding between two items: a hit search, an exit and an enter, and a
// drag event.
void BM_PointerDragFrame(benchmark::State& s) {
    Engine e;
    BuildTree();
    InputSystem& in = Input::System();
    Vector2 a{960 - 150 + 100, 540 + 40}, b{960 - 90 + 100, 540 + 40};
    in.SetPointer(a);
    in.SetButton(0, true);
    e.Step(0.016f);
    for (int i = 0; i < 4; ++i) {
        in.SetPointer(i % 2 ? a : b);
        e.Step(0.016f);
    }
    AllocationCounter allocs;
    bool flip = false;
    for (auto _ : s) {
        in.SetPointer(flip ? a : b);
        flip = !flip;
        e.Step(0.016f);
    }
    allocs.Report(s);
    s.counters["per event"] =
        benchmark::Counter(static_cast<double>(s.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PointerDragFrame);

// The same frame under a full-screen overlay with two holes (Unmask) over the two items. With
// argument 1 the overlay takes hits and each hit search passes through a hole; with 0 it takes none
// (the same tree, draw order and events without the hole tests): the difference is what the holes
// add to a pointer frame.
void BM_PointerDragFrameUnderOverlay(benchmark::State& s) {
    Engine e;
    BuildTree();
    Vector2 a{960 - 150 + 100, 540 + 40}, b{960 - 90 + 100, 540 + 40};
    GameObject* top = GameObject::CreateUI("Spotlight");
    top->AddComponent<Canvas>()->SetSortingOrder(10);
    GameObject* cover = GameObject::CreateUI("Overlay", top->transform());
    static_cast<RectTransform*>(cover->transform())->SetSizeDelta({1920, 1080});
    auto* overlay = cover->AddComponent<Image>();
    overlay->SetRaycastTarget(s.range(0) == 1);
    for (Vector2 at : {a, b}) {
        GameObject* hole = GameObject::CreateUI("Hole", cover->transform());
        auto* rt = static_cast<RectTransform*>(hole->transform());
        rt->SetAnchoredPosition({at.x - 960, at.y - 540});
        rt->SetSizeDelta({40, 30});
        hole->AddComponent<Unmask>()->overlay = overlay;
    }
    InputSystem& in = Input::System();
    in.SetPointer(a);
    in.SetButton(0, true);
    e.Step(0.016f);
    for (int i = 0; i < 4; ++i) {
        in.SetPointer(i % 2 ? a : b);
        e.Step(0.016f);
    }
    AllocationCounter allocs;
    bool flip = false;
    for (auto _ : s) {
        in.SetPointer(flip ? a : b);
        flip = !flip;
        e.Step(0.016f);
    }
    allocs.Report(s);
}
BENCHMARK(BM_PointerDragFrameUnderOverlay)->Arg(0)->Arg(1);

// What the holes add to one hit search that passes through them: the overlay's hole test (inside
// the second of two holes) and the test of the graphic found below (cut by none).
void BM_UnmaskHitTest(benchmark::State& s) {
    Engine e;
    BuildTree();
    GameObject* top = GameObject::CreateUI("Spotlight");
    top->AddComponent<Canvas>()->SetSortingOrder(10);
    GameObject* cover = GameObject::CreateUI("Overlay", top->transform());
    static_cast<RectTransform*>(cover->transform())->SetSizeDelta({1920, 1080});
    auto* overlay = cover->AddComponent<Image>();
    Image* below = nullptr;
    for (Vector2 at : {Vector2{-400, 0}, Vector2{0, 0}}) {
        GameObject* hole = GameObject::CreateUI("Hole", cover->transform());
        auto* rt = static_cast<RectTransform*>(hole->transform());
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta({40, 30});
        hole->AddComponent<Unmask>()->overlay = overlay;
        below = hole->AddComponent<Image>();
    }
    e.Step(0.016f);
    const Vector2 p{960, 540};
    AllocationCounter allocs;
    for (auto _ : s) {
        benchmark::DoNotOptimize(Unmask::Cuts(*overlay, p, nullptr));
        benchmark::DoNotOptimize(Unmask::Cuts(*below, p, nullptr));
    }
    allocs.Report(s);
}
BENCHMARK(BM_UnmaskHitTest);

// A press and a release (two frames: enter, down, potential drag; up, click, exit).
void BM_PointerTap(benchmark::State& s) {
    Engine e;
    BuildTree();
    InputSystem& in = Input::System();
    in.SetPointer({960 + 30, 540 + 40});
    for (int i = 0; i < 4; ++i) {
        in.SetButton(0, i % 2 == 0);
        e.Step(0.016f);
    }
    AllocationCounter allocs;
    for (auto _ : s) {
        in.SetButton(0, true);
        e.Step(0.016f);
        in.SetButton(0, false);
        e.Step(0.016f);
    }
    allocs.Report(s);
}
BENCHMARK(BM_PointerTap);

// The hit search alone (topmost hit at a point over the tree).
void BM_RaycastTop(benchmark::State& s) {
    Engine e;
    BuildTree();
    EventSystem& es = EventSystem::current();
    RaycastResult r;
    es.RaycastTop({500, 300}, r);
    AllocationCounter allocs;
    for (auto _ : s) benchmark::DoNotOptimize(es.RaycastTop({500, 300}, r));
    allocs.Report(s);
}
BENCHMARK(BM_RaycastTop);

// A frame with no finger on the screen: the event system does nothing.
void BM_IdleFrame(benchmark::State& s) {
    Engine e;
    BuildTree();
    e.Step(0.016f);
    AllocationCounter allocs;
    for (auto _ : s) e.Step(0.016f);
    allocs.Report(s);
}
BENCHMARK(BM_IdleFrame);

// One RaycastTop over 10,000 images of 16 x 16 under one canvas (a grid of 125 x 80, overlapping in
// pairs), at a point where only the bottom-most image lies: the search passes every other image.
void BM_RaycastTopOverManyImages(benchmark::State& s) {
    Engine e;
    Screen::SetResolution(1920, 1080);
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
    const int n = static_cast<int>(s.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* item = GameObject::CreateUI("Item", root->transform());
        auto* rt = static_cast<RectTransform*>(item->transform());
        rt->SetAnchoredPosition({-950.0f + static_cast<float>(i % 125) * 15, -530.0f + static_cast<float>(i / 125 % 80) * 13});
        rt->SetSizeDelta({16, 16});
        item->AddComponent<Image>();
    }
    e.Step(0.016f);
    EventSystem& es = EventSystem::current();
    RaycastResult r;
    const Vector2 point{960 - 950 + 1, 540 - 530 + 1};  // the first image's lower-left corner
    es.RaycastTop(point, r);
    if (!r.gameObject) s.SkipWithError("the query found nothing");
    AllocationCounter allocs;
    for (auto _ : s) {
        es.RaycastTop(point, r);
        benchmark::DoNotOptimize(r.graphic);
    }
    allocs.Report(s);
    s.counters["per image"] = benchmark::Counter(static_cast<double>(s.iterations() * n),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastTopOverManyImages)->Arg(10000);

// The drag demo with 2,000 extra images behind its items (a grid over the whole panel, no hits
// taken), the drag item held and moving to and fro: one whole engine frame.
void BM_DragDemoWithExtraImages(benchmark::State& s) {
    TestEngine t;
    content::RegisterSampleContent();
    t.engine().LoadSceneNow("DragDemo");
    t.Advance(0.5f);
    GameObject* panelObject = GameObject::Find("DragDemoCanvas/Panel");
    if (!panelObject) {
        s.SkipWithError("the drag demo has no DragDemoCanvas/Panel");
        return;
    }
    Transform* panel = panelObject->transform();
    for (int i = 0; i < s.range(0); ++i) {
        GameObject* extra = GameObject::CreateUI("Extra", panel);
        auto* rt = static_cast<RectTransform*>(extra->transform());
        rt->SetAnchoredPosition({-900.0f + static_cast<float>(i % 50) * 36, -500.0f + static_cast<float>(i / 50) * 25});
        rt->SetSizeDelta({30, 20});
        extra->AddComponent<Image>()->SetRaycastTarget(false);
        extra->transform()->SetAsFirstSibling();
    }
    t.PointerDown({360, 340});  // the drag item at rest
    for (int i = 1; i <= 10; ++i) t.PointerMove({360.0f + 6 * i, 340.0f + 4 * i});
    t.Advance(0.5f);
    InputSystem& in = Input::System();
    AllocationCounter allocs;
    const uint64_t placements = UIDrawOrder::Get().placements();
    int i = 0;
    for (auto _ : s) {
        in.SetPointer({420.0f + static_cast<float>(i++ % 2) * 8, 380.0f});
        t.Step();
    }
    allocs.Report(s);
    s.counters["placements/frame"] =
        static_cast<double>(UIDrawOrder::Get().placements() - placements) / static_cast<double>(s.iterations());
}
BENCHMARK(BM_DragDemoWithExtraImages)->Arg(0)->Arg(2000);

}  // namespace
