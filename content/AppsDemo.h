// The sample scenes of the store channels: "StartHonor" (domestic: the consent screen with the
// fetched policy text, then the maker's apps as three tiles) and "StartOverseas" (overseas: the
// in-house advert sliding in, three tiles, an item locked behind a rewarded video). Both ask the
// servers given to the game program (--domestic-server, --overseas-server).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "services/apps/RecommendedGameDisplayItem.h"

namespace content {

// Sample code standing in for the animated more-games corner: fills its tiles from the start
// canvas's fetched list and shows their icons one after another ("AppTiles: icon N shown").
class AppTilesDemo : public engine::Behaviour {
    ENGINE_COMPONENT(AppTilesDemo, engine::Behaviour)
public:
    AppTilesDemo() = default;
    AppTilesDemo(const AppTilesDemo&) = default;

    bool overseas = false;
    std::vector<engine::Ref<RecommendedGameDisplayItem>> tiles;

    void Fill();

protected:
    void Start() override;

private:
    void ShowFrom(size_t index);
};

void RegisterAppsDemo();

}  // namespace content
