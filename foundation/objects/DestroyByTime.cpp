/*
 * Schedules the removal by method name: the string given to Invoke must stay equal to the one
 * Reflect registers, spelling included.
 */
#include "foundation/objects/DestroyByTime.h"

#include "engine/core/Engine.h"

void DestroyByTime::Start() { Invoke("DestorySelf", time); }

void DestroyByTime::DestorySelf() { engine::Destroy(gameObject()); }
