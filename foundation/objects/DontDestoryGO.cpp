/*
 * Lets the first object of a key survive scene loads, using a static key list that all instances
 * share and that outlives each scene.
 */
#include "foundation/objects/DontDestoryGO.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

std::vector<std::string> DontDestoryGO::keyNameList;

void DontDestoryGO::Awake() {
    // Objects without a key that share a name therefore count as duplicates of each other.
    if (keyName.empty()) keyName = gameObject()->name;
    if (std::find(keyNameList.begin(), keyNameList.end(), keyName) != keyNameList.end()) {
        engine::Log::Info("重复的DontDestoryGO" + keyName);
        engine::Destroy(gameObject());
        return;
    }
    keyNameList.push_back(keyName);
    engine::DontDestroyOnLoad(gameObject());
}
