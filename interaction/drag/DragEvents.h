// One-argument event records of the drag targets, wired to listeners in scene data: a float value
// (a continuous target's progress), a changed float, and a scene object (the target a drag item
// reached). A scene object passed is valid for the call only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class FloatEvent : public engine::Event<float> {};

class FloatChangeEvent : public engine::Event<float> {};

class GameObjectEvent : public engine::Event<engine::GameObject*> {};
