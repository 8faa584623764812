// The sample settings screen's own components.
#pragma once

#include "engine/core/Component.h"

namespace content {

// The burst's look: it swells and fades over 0.6 s (the copy itself lives the manager's 10 s).
class SettingsDemoBurst : public engine::Behaviour {
    ENGINE_COMPONENT(SettingsDemoBurst, engine::Behaviour)
public:
    SettingsDemoBurst() = default;
    SettingsDemoBurst(const SettingsDemoBurst&) = default;

protected:
    void Start() override;
};

// The screen's controller: seeds a first run's coins, shows the counter and logs the state.
class SettingsDemoScreen : public engine::Behaviour {
    ENGINE_COMPONENT(SettingsDemoScreen, engine::Behaviour)
public:
    SettingsDemoScreen() = default;
    SettingsDemoScreen(const SettingsDemoScreen&) = default;

    static constexpr int kFirstRunCoins = 500;

protected:
    void Start() override;
};

}  // namespace content
