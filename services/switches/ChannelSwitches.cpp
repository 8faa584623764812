/*
 * Compares the ad manager's channel, and for one manager also its brand, with lists set on the
 * components, and switches objects to match. The test runs in Awake or Start, so a later change of
 * channel is not followed. The single-object switches can only turn their own object off, while
 * the managers turn listed objects on and off.
 */
#include "services/switches/ChannelSwitches.h"

#include <algorithm>

#include "foundation/objects/GameObjectTools.h"

namespace {
// One list of step names for the types below, so a renamed step is changed in a single place.
template <class T>
void Steps(engine::TypeBuilder<T>& t) {
    t.Method("Play", &T::Play).Method("Finish", &T::Finish);
}

bool Has(const std::vector<MyADManager::ADType>& list, MyADManager::ADType channel) {
    return std::find(list.begin(), list.end(), channel) != list.end();
}

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool active) {
    for (const auto& g : list) GameObjectTools::SetActive(g.Get(), active);
}
}  // namespace

void EnableWithADType::Reflect(engine::TypeBuilder<EnableWithADType>& t) { Steps(t); }
void DisableWithADType::Reflect(engine::TypeBuilder<DisableWithADType>& t) { Steps(t); }
void EnableWithADTypeManager::Reflect(engine::TypeBuilder<EnableWithADTypeManager>& t) { Steps(t); }
void EnableWithADTypeManager2::Reflect(engine::TypeBuilder<EnableWithADTypeManager2>& t) { Steps(t); }
void GameVersionItem::Reflect(engine::TypeBuilder<GameVersionItem>& t) { Steps(t); }
void GameVersionManager::Reflect(engine::TypeBuilder<GameVersionManager>& t) { Steps(t); }

void EnableWithADType::Awake() {
    MyADManager* ads = MyADManager::Instance.Get();
    // An empty list contains no channel, so the object then goes off whenever there is an ad
    // manager.
    if (ads && !Has(typeList, ads->aDType)) gameObject()->SetActive(false);
}

void DisableWithADType::Awake() {
    MyADManager* ads = MyADManager::Instance.Get();
    // Here an empty list has the opposite effect: the object stays as it is.
    if (ads && Has(isDisableTypeList, ads->aDType)) gameObject()->SetActive(false);
}

void EnableWithADTypeManager::Start() {
    MyADManager* ads = MyADManager::Instance.Get();
    if (!ads) return;
    for (const DisplayGO& entry : displayGOs) {
        // The loop goes on after a match, so with two entries for one channel the later has the
        // last word. An object in both lists of one entry ends up off.
        if (entry.ADType != ads->aDType) continue;
        SetAll(entry.enableGOList, true);
        SetAll(entry.disableGOList, false);
    }
}

// The flag sends the work to either Awake or Start, so Apply runs from just one of them.
void EnableWithADTypeManager2::Awake() {
    if (runWhenWake) Apply();
}

void EnableWithADTypeManager2::Start() {
    if (!runWhenWake) Apply();
}

void EnableWithADTypeManager2::Apply() {
    MyADManager* ads = MyADManager::Instance.Get();
    if (!ads) return;
    for (const DisplayGO& entry : displayGOs) {
        if (entry.ADType != ads->aDType) continue;
        if (entry.companyType != MyADManager::CompanyType::all && entry.companyType != ads->companyType) continue;
        SetAll(entry.enableGOList, true);
        SetAll(entry.disableGOList, false);
    }
}

void GameVersionItem::Awake() {
    GameObjectTools::SetActive(tarvosenGO.Get(), false);
    GameObjectTools::SetActive(brumeltGO.Get(), false);
    GameObjectTools::SetActive(dowlinGO.Get(), false);
    GameObjectTools::SetActive(dowlinGO.Get(), true);
}
