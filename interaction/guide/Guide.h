// The scene's hint graphics: a hand resting on a spot (point hint, with a ring under it), a hand
// sliding from an item to its target, repeating hints under a caller's key, arrows that fade in and
// out, and a short particle ring. Every request moves the click zone onto the spot it points at; a
// press inside the zone, End, or the hint's own end (the slide arriving, the arrow's fade-out)
// takes the hint away. Positions are world positions; a node stands for its world position.
//
// The hand's slide and the finger's tap run with the speed factor 1 / time scale, so they keep their
// real-time length while a game slows time down.
//
// Instance() is the last Guide created. In a scene without one it logs one line and hands out an
// inert stand-in that ignores every request.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class Guide : public engine::Behaviour {
    ENGINE_COMPONENT(Guide, engine::Behaviour)
public:
    Guide() = default;
    Guide(const Guide&) = default;

    static inline engine::Ref<Guide> instance;
    static Guide* Instance();

    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> finger;
    engine::Ref<engine::Transform> circle;
    engine::Ref<engine::Transform> ClickPosition;  // the click zone (a UI rectangle)
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::Transform> arrowLeft;
    engine::Ref<engine::Transform> particleCircle;
    bool isPointGuide = false;
    bool isLineGuide = false;
    engine::Vector3 startRotate{0, 0, 30};
    engine::Vector3 endRotate{0, 0, -30};
    int displayCount = 0;
    float clickTime = 0.1f;

    // 1 / the engine's time scale, or 1 when the time scale is 0 or less.
    float tweenTimeScale() const;

    // Point hint.
    void CreateAt(engine::Vector3 position);
    void CreateAt(engine::Transform* node);
    // Point hint unless the pointer button is held.
    void CreateAtPos(engine::Vector3 position);
    // Sliding-hand hint over 0.5 s of real time; its arrival ends the hint.
    void CreateAt2Pos(engine::Vector3 start, engine::Vector3 end);
    void CreateAt(engine::Vector3 start, engine::Vector3 end);
    void CreateAt(engine::Transform* start, engine::Transform* end);
    // The sliding hint unless the pointer button is held.
    void CreateAt2PosLoop(engine::Vector3 start, engine::Vector3 end);
    void CreateAt2TranLoop(engine::Transform* start, engine::Transform* end);
    // Repeating hints under a key (a second call with the key replaces the first): the slide every
    // 2 s of real time, the point hint every 2 game seconds, each run skipped while the pointer button
    // is held. Nodes are read at each run.
    void CreateAtLoop(engine::Vector3 start, engine::Vector3 end, const std::string& key);
    void CreateAtLoop(engine::Transform* start, engine::Transform* end, const std::string& key);
    void CreateAtLoop(engine::Vector3 position, const std::string& key);
    void CreateAtLoop(engine::Transform* node, const std::string& key);
    // Stops the repetition under the key (an unknown key does nothing); a hint on screen stays.
    void Cancel(const std::string& key);
    // Arrow fading in, out again after 2.5 s.
    void CreateArrowAt(engine::Vector3 position);
    void CreateArrowAt(engine::Transform* node);
    void CreateLeftArrowAt(engine::Vector3 position);
    // The particle ring for 1 s.
    void CreateParticleAt(engine::Vector3 position);
    // The finger's endless tap.
    void HandeClick();
    void HandeClick2();
    // Takes every hint graphic away at once (their tweens jump to their ends and stop).
    void End();
    // Ends the hint when the pointer is inside the click zone.
    void FinishCheck();

    static void Reflect(engine::TypeBuilder<Guide>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    bool Ignored() const;
    void MoveClickZone(engine::Vector3 position);
    bool standIn_ = false;
    bool ending_ = false;
};
