// An endless conveyor belt: the belt node moves by -diZuoXOffset per leg (|diZuoXOffset| / speed
// seconds), and at each leg a tile is placed diZuoXOffset further on: new tiles up to the sixth,
// then the tile placed longest ago (the tile node's last child) is moved there.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class UIBGLoopMoveBack : public engine::Behaviour {
    ENGINE_COMPONENT(UIBGLoopMoveBack, engine::Behaviour)
public:
    UIBGLoopMoveBack() = default;
    UIBGLoopMoveBack(const UIBGLoopMoveBack&) = default;

    static constexpr int kMaxTiles = 6;

    engine::Ref<engine::Transform> chuanSongDaiSlot;
    engine::Ref<engine::Transform> chuanSongDaiDiZuoSlot;
    engine::Ref<engine::GameObject> chuanSongDaiDiZuoItemPrefab;
    std::vector<engine::Ref<engine::Transform>> chuanSongDaiDiZuoList;
    int diZuoXOffset = -1370;
    int diZuoItemCount = 0;
    float speed = 400;
    engine::Event<> finEvent;

    void Play();
    void AddDiZuo();
    void ChuanSongDaiMove(float seconds);
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<UIBGLoopMoveBack>& t);

protected:
    void Start() override;
};
