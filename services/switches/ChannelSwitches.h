// Switches that turn scene objects on or off by the ad manager's channel and publisher brand, and
// the brand display. Without an ad manager they change nothing. Each is a step: `Play` does nothing,
// `Finish` raises `finEvent`.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "services/MyADManager.h"

// Deactivates its own object, when created, on a channel that is not in `typeList`.
class EnableWithADType : public engine::Behaviour {
    ENGINE_COMPONENT(EnableWithADType, engine::Behaviour)
public:
    std::vector<MyADManager::ADType> typeList{MyADManager::ADType::Google};
    engine::Event<> finEvent;
    void Play() {}
    void Finish() { finEvent.Invoke(); }
    static void Reflect(engine::TypeBuilder<EnableWithADType>& t);

protected:
    void Awake() override;
};

// Deactivates its own object, when created, on a channel that is in `isDisableTypeList`.
class DisableWithADType : public engine::Behaviour {
    ENGINE_COMPONENT(DisableWithADType, engine::Behaviour)
public:
    std::vector<MyADManager::ADType> isDisableTypeList{MyADManager::ADType::Google};
    engine::Event<> finEvent;
    void Play() {}
    void Finish() { finEvent.Invoke(); }
    static void Reflect(engine::TypeBuilder<DisableWithADType>& t);

protected:
    void Awake() override;
};

// When it first runs: for each entry of the channel in list order, its enable list is activated and
// then its disable list deactivated.
class EnableWithADTypeManager : public engine::Behaviour {
    ENGINE_COMPONENT(EnableWithADTypeManager, engine::Behaviour)
public:
    struct DisplayGO {
        MyADManager::ADType ADType = MyADManager::ADType::Google;
        std::vector<engine::Ref<engine::GameObject>> enableGOList;
        std::vector<engine::Ref<engine::GameObject>> disableGOList;
    };
    std::vector<DisplayGO> displayGOs;
    engine::Event<> finEvent;
    void Play() {}
    void Finish() { finEvent.Invoke(); }
    static void Reflect(engine::TypeBuilder<EnableWithADTypeManager>& t);

protected:
    void Start() override;
};

// The same by channel and brand (an entry of brand `all` matches every brand); when created with
// `runWhenWake`, else when it first runs.
class EnableWithADTypeManager2 : public engine::Behaviour {
    ENGINE_COMPONENT(EnableWithADTypeManager2, engine::Behaviour)
public:
    struct DisplayGO {
        MyADManager::ADType ADType = MyADManager::ADType::Google;
        MyADManager::CompanyType companyType = MyADManager::CompanyType::Brumelt;
        std::vector<engine::Ref<engine::GameObject>> enableGOList;
        std::vector<engine::Ref<engine::GameObject>> disableGOList;
    };
    bool runWhenWake = false;
    std::vector<DisplayGO> displayGOs;
    engine::Event<> finEvent;
    void Play() {}
    void Finish() { finEvent.Invoke(); }
    static void Reflect(engine::TypeBuilder<EnableWithADTypeManager2>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void Apply();
};

// The brand display: whatever the build's brand, the dowlinapps object is the one shown.
class GameVersionItem : public engine::Behaviour {
    ENGINE_COMPONENT(GameVersionItem, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> tarvosenGO;
    engine::Ref<engine::GameObject> brumeltGO;
    engine::Ref<engine::GameObject> dowlinGO;
    engine::Event<> finEvent;
    void Play() {}
    void Finish() { finEvent.Invoke(); }
    static void Reflect(engine::TypeBuilder<GameVersionItem>& t);

protected:
    void Awake() override;
};

class GameVersionManager : public engine::Behaviour {
    ENGINE_COMPONENT(GameVersionManager, engine::Behaviour)
public:
    static constexpr MyADManager::CompanyType companyType = MyADManager::CompanyType::dowlinapps;
    engine::Event<> finEvent;
    void Play() {}
    void Finish() { finEvent.Invoke(); }
    static void Reflect(engine::TypeBuilder<GameVersionManager>& t);
};
