/*
 * Leaves the delay to engine::Destroy, so no method of this component has to run when the 3
 * seconds are over.
 */
#include "foundation/objects/TimedDestroy.h"

#include "engine/core/Engine.h"

void TimedDestroy::Start() { engine::Destroy(gameObject(), 3.0f); }
