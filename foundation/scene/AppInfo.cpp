/*
 * Holds the store identifier as a build-time constant, so a build without GAME_APP_ID fails, while
 * PackName asks the platform again on each call.
 */
#include "foundation/scene/AppInfo.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#ifndef GAME_APP_ID
#error "GAME_APP_ID (the app's store identifier) is set by the build"
#endif

const char* const AppInfo::appId = GAME_APP_ID;

std::string AppInfo::PackName() {
    std::string id = engine::Platform::ApplicationIdentifier();
    engine::Log::Info("Application.identifier:" + id);
    return id;
}
