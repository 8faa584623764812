// A button that reloads the active scene through the scene-transition package, outside the scene loader: no delayed calls are
// cancelled and the ad manager is not told (calls left pending by the old scene are skipped when
// their owner is gone).
#pragma once

#include "engine/core/Component.h"

class ReloadScene : public engine::Behaviour {
    ENGINE_COMPONENT(ReloadScene, engine::Behaviour)
public:
    static void Reload();

protected:
    void Start() override;
};
