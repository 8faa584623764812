// The timing-pointer game: a pointer turns round a dial at `moveSpeed` degrees a second; a tap while
// it is less than 10 degrees from the mark scores, reverses the pointer and places the mark anew;
// three hits win. A tap off the mark, or the pointer running 5 to 15 degrees past the mark, fails:
// "错误音", the direction reverses and the game starts again from zero 2.5 s later.
//
// Angles are compared by their shortest signed difference, so a pointer at 359 degrees and a mark at
// 1 degree are 2 degrees apart. A new mark keeps its random angle only when that lies 90 to 180
// degrees counter-clockwise of the pointer; otherwise it goes opposite the pointer. Either way it is
// never inside the band that fails at once.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class UnlockGame : public engine::Behaviour {
    ENGINE_COMPONENT(UnlockGame, engine::Behaviour)
public:
    UnlockGame() = default;
    UnlockGame(const UnlockGame&) = default;

    static constexpr float kHitAngle = 10;
    static constexpr float kPassOffset = 10;
    static constexpr float kPassBand = 5;

    engine::Ref<engine::Transform> target;    // the mark; its local z angle is the target angle
    engine::Ref<engine::Transform> moveItem;  // the pointer
    bool isClockwise = true;                  // clockwise lowers the angle
    float lastAngleZ = 0;                     // the pointer's running angle, not brought into 0..360
    float moveSpeed = 50;
    bool isPlaying = false;
    int score = 0;
    int scoreMax = 3;
    engine::Event<> finEvent;

    void Play();
    void CheckFail();
    void Click();
    void AddScore();
    void Fail();
    void Finish();
    // Pointer angle minus mark angle, the short way (-180..180).
    float GetValue() const;
    float GetValueABS() const;

    static void Reflect(engine::TypeBuilder<UnlockGame>& t);

protected:
    void Update() override;

private:
    void Begin(unsigned run);
    void PlaceTarget();
    unsigned run_ = 0;
};
