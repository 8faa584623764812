/*
 * Calls the registration function of the engine and then of each game subsystem, so one call from
 * a program covers them all. A new subsystem's types become known by name through this route only
 * once its call is added to the list.
 */
#include "app/RegisterGameTypes.h"

#include "DressUpSystem/RegisterDressUpTypes.h"
#include "content/RegisterContentTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "foundation/RegisterFoundationTypes.h"
#include "interaction/RegisterInteractionTypes.h"
#include "minigames/RegisterMinigameTypes.h"
#include "progress/RegisterProgressTypes.h"
#include "services/RegisterServiceTypes.h"
#include "supermarket/RegisterSupermarketTypes.h"
#include "ui/RegisterUITypes.h"

namespace game {

void RegisterTypes() {
    engine::RegisterTypes();
    foundation::RegisterTypes();
    ui::RegisterTypes();
    interaction::RegisterTypes();
    progress::RegisterTypes();
    supermarket::RegisterTypes();
    minigames::RegisterTypes();
    DressUpSystem::RegisterTypes();
    services::RegisterTypes();
    content::RegisterTypes();
}

}  // namespace game
