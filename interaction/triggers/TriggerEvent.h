// Event records raised by the trigger checks and the drag item's action triggers, wired to listeners
// in scene data. The scene object passed is valid for the call only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// A point found inside a trigger: the point and the trigger's object.
class TriggerEvent : public engine::Event<engine::Vector3, engine::GameObject*> {};

// A position and a scene object (the drag item's action triggers raise it).
class Vector3GOEvent : public engine::Event<engine::Vector3, engine::GameObject*> {};

// A touch position.
class MyTouchEvent : public engine::Event<engine::Vector3> {};
