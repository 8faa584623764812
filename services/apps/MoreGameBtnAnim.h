// The animated more-games corner of the start screens: two panels slide in, three tiles of the
// maker's other apps fill 0.6 s after the slide starts, then the tiles wiggle one a second in turn.
// `MoreGameBtnAnim` fills from the overseas canvas's app list, `MoreGameBtnAnim_guoNei` from the
// domestic canvas's lists. A new `ShowItem` restarts the slide and the fill.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonNode.h"
#include "foundation/Singleton.h"
#include "services/apps/RecommendedGameDisplayItem.h"

// The part both corners share: the panels, the tiles, the slide and the wiggle.
struct MoreGameCorner {
    engine::Ref<engine::Transform> moveItem1;
    engine::Ref<engine::Transform> startPos1;
    engine::Ref<engine::Transform> endPos1;  // not used: the first panel ends at its local origin
    engine::Ref<engine::Transform> moveItem2;
    engine::Ref<engine::Transform> startPos2;
    engine::Ref<engine::Transform> endPos2;  // its x gives the second panel's end
    std::vector<engine::Ref<RecommendedGameDisplayItem>> items;
    bool isPlaying = false;
    int RotateAnimIndex = 0;

    void HidePanels();
    void Slide();
    // Wiggles the next tile when a second has passed since the last one.
    void Wiggle(const engine::Component* owner);
};

class MoreGameBtnAnim : public Singleton<MoreGameBtnAnim>, public MoreGameCorner {
    ENGINE_COMPONENT(MoreGameBtnAnim, Singleton<MoreGameBtnAnim>)
public:
    MoreGameBtnAnim() = default;
    MoreGameBtnAnim(const MoreGameBtnAnim& o) : Singleton<MoreGameBtnAnim>(o), MoreGameCorner(o) {}

    void ShowItem(const std::vector<engine::JsonNode>& apps);
    engine::Coroutine Anim(std::vector<engine::JsonNode> apps);

    static void Reflect(engine::TypeBuilder<MoreGameBtnAnim>& t);

protected:
    void Start() override;
    void Update() override { Wiggle(this); }

private:
    engine::CoroutineHandle anim_;
};

class MoreGameBtnAnim_guoNei : public Singleton<MoreGameBtnAnim_guoNei>, public MoreGameCorner {
    ENGINE_COMPONENT(MoreGameBtnAnim_guoNei, Singleton<MoreGameBtnAnim_guoNei>)
public:
    MoreGameBtnAnim_guoNei() = default;
    MoreGameBtnAnim_guoNei(const MoreGameBtnAnim_guoNei& o)
        : Singleton<MoreGameBtnAnim_guoNei>(o), MoreGameCorner(o), finEvent(o.finEvent) {}

    engine::Event<> finEvent;

    void ShowItem();
    engine::Coroutine Anim();
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<MoreGameBtnAnim_guoNei>& t);

protected:
    void Start() override;
    void Update() override { Wiggle(this); }

private:
    engine::CoroutineHandle anim_;
};
