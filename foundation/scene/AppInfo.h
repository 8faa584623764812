// The application's identity: its store identifier, fixed when the game is built (the CMake setting
// GAME_APP_ID), and the identifier of the app that actually runs, as the platform reports it.
#pragma once

#include <string>

class AppInfo {
public:
    static const char* const appId;

    // The running app's identifier; each read logs "Application.identifier:" followed by it.
    static std::string PackName();
};
