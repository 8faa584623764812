// Names of the shared success effects.
#pragma once

struct ParticleName {
    static constexpr const char* SmallSuccess = "SmallSuccess";
    static constexpr const char* Success = "Success";
};
