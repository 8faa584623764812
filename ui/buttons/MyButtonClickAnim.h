// The press feel of a button: at each accepted press a sound, a scale bounce and a particle burst.
//
// 0.1 s after it starts, Init hooks BtnClick to the click of the button on its object, or, without a
// button, to the `trigger` of its PointerDown (added when missing); presses before that are not seen.
// BtnClick:
//   1. with `disableTime` above 0 the button (when there is one) is disabled and enabled again
//      `disableTime` later, at every press, also at one that step 2 refuses;
//   2. a press less than 0.5 s of game time after `lastClickTime` is refused;
//   3. `lastClickTime` := the game time; `clickSoundName` plays;
//   4. with `useScale` the local scale goes to 1.3 x the rest scale over 0.2 s, then back over 0.1 s;
//   5. `particleName` "" shows no burst, "SmallSuccess" the small-success burst at the node, any
//      other name the ParticleManager's effect of that name at the node's world position.
//
// The members differ only in their defaults, the rest scale and how Init is scheduled:
//   MyButtonClickAnim     burst "SmallSuccess", no disabling, Init through MySuperInvoke (guarded);
//   MyButtonClickAnim2    no burst, disabled 0.5 s, Init through the delayed-invocation package;
//   MyButtonClickAnimAD   the same as MyButtonClickAnim2;
//   MyButtonClickAnim_AD  as MyButtonClickAnim2, bouncing about `defScale`, its scale at wake.
// The rest scale of the others is 1.
#pragma once

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

// The common part of the family; not a component type of its own.
class ButtonClickAnimBase : public engine::Behaviour {
public:
    static constexpr float kThrottle = 0.5f;  // least game time between two accepted presses
    static constexpr float kInitDelay = 0.1f;

    bool useScale = true;
    std::string clickSoundName = "ok";
    std::string particleName;
    float disableTime = 0;
    float lastClickTime = std::numeric_limits<float>::lowest();  // the first press is accepted

    void Init();
    void BtnClick();

protected:
    ButtonClickAnimBase(std::string particle, float disable, bool guardedInit)
        : particleName(std::move(particle)), disableTime(disable), guardedInit_(guardedInit) {}
    // A copy takes the settings and the last press, not the running bounce.
    ButtonClickAnimBase(const ButtonClickAnimBase& o)
        : engine::Behaviour(o),
          useScale(o.useScale),
          clickSoundName(o.clickSoundName),
          particleName(o.particleName),
          disableTime(o.disableTime),
          lastClickTime(o.lastClickTime),
          guardedInit_(o.guardedInit_) {}

    void Start() override;
    // The scale the bounce starts from and returns to.
    virtual engine::Vector3 RestScale() const { return engine::Vector3::one(); }

    template <class T>
    static void ReflectCommon(engine::TypeBuilder<T>& t) {
        t.Method("Init", &ButtonClickAnimBase::Init).Method("BtnClick", &ButtonClickAnimBase::BtnClick);
    }

private:
    bool guardedInit_;
    engine::Tween bounce_;
};

class MyButtonClickAnim : public ButtonClickAnimBase {
    ENGINE_COMPONENT(MyButtonClickAnim, ButtonClickAnimBase)
public:
    MyButtonClickAnim() : ButtonClickAnimBase("SmallSuccess", 0, true) {}
    MyButtonClickAnim(const MyButtonClickAnim&) = default;

    static void Reflect(engine::TypeBuilder<MyButtonClickAnim>& t) { ReflectCommon(t); }
};
