// The drag copy a list entry makes. While active it follows the pointer (the first touch, else the
// mouse) and, each time it has moved more than 0.2 world units, tests its targets through
// `myTriggerCheck`: the first target it finds gets the copy (its TriggerActivation is activated with
// the copy's object) and the copy destroys itself. Released without a target it stops taking hits,
// glides back to where it was created in 0.5 s, fades out in 0.2 s and destroys itself.
// `ActiveDragBtns` lists every copy from its first frame to its destruction; ClearGroup destroys the
// copies of one group.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "interaction/triggers/MyTriggerCheck.h"

class DragBtn : public engine::Behaviour {
    ENGINE_COMPONENT(DragBtn, engine::Behaviour)
public:
    DragBtn() = default;
    DragBtn(const DragBtn&) = default;

    static constexpr float kBackTime = 0.5f;
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kTestDistance = 20;  // canvas units of movement between two target tests

    engine::Vector3 defPos;
    MyTriggerCheck myTriggerCheck;
    std::string groupId;

    static inline std::vector<engine::Ref<DragBtn>> ActiveDragBtns;

    // Starts following the pointer.
    void SetActive() { isActive = true; }
    bool active() const { return isActive; }
    void InTrigger(engine::Vector3 position, engine::GameObject* hit);
    // The release: glide home, fade, destroy.
    void Cancel();
    void DestorySelf();
    static void ClearGroup(const std::string& id);

    static void Reflect(engine::TypeBuilder<DragBtn>& t);

protected:
    void Start() override;
    void Update() override;

private:
    bool isActive = false;
    engine::Vector3 lastPos;
};
