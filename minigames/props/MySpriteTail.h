// A fading after-image trail behind a moving picture: while playing, each time the picture has moved
// more than one canvas unit since the last copy, at most every `interval`, a copy of it is placed
// behind the others under `tailParent` and faded out over `duration`; faded copies are reused.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class MySpriteTail : public engine::Behaviour {
    ENGINE_COMPONENT(MySpriteTail, engine::Behaviour)
public:
    MySpriteTail() = default;
    MySpriteTail(const MySpriteTail&) = default;

    float interval = 0.05f;
    float duration = 0.5f;
    engine::Ref<engine::Transform> tailParent;
    std::vector<engine::Ref<engine::GameObject>> tailItemList;
    std::vector<engine::Ref<engine::GameObject>> tailItemUsingList;
    bool isPlaying = true;
    engine::Vector3 lastPos;

    void Play() { isPlaying = true; }
    // Stops and destroys every copy.
    void Stop();
    void CreateTail();

    static void Reflect(engine::TypeBuilder<MySpriteTail>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Release(engine::GameObject* copy);
};
