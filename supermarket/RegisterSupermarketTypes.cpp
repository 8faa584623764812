#include "supermarket/RegisterSupermarketTypes.h"

#include "engine/core/Type.h"
#include "supermarket/GoldCoinDisplay.h"
#include "supermarket/GoldCoinDisplay2.h"

namespace supermarket {

void RegisterTypes() {
    // supermarket/
    engine::RegisterComponentTypes<GoldCoinDisplay, GoldCoinDisplay2>();
}

}  // namespace supermarket
