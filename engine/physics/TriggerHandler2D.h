// Trigger callbacks. A component that wants them derives from ITriggerHandler2D as well as from its
// component base; the physics world finds it on the object with dynamic_cast.
//
//   class Bin : public Behaviour, public ITriggerHandler2D { ... };
//
// `other` is the collider of the other object; it is valid for the call only (keep a Ref).
#pragma once

namespace engine {

class Collider2D;

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
};

}  // namespace engine
