// More named counters of the preference store, read and written at the moment of the call: the
// chosen pet, a freedom flag, a drink level, the chosen game (by index and by name) and a coin
// purse. Out-of-range stored values are corrected on reading, never rewritten. Static members
// only; the class is a component so that scene data can name it.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

class PlayerSaveDataEx : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerSaveDataEx, engine::Behaviour)
public:
    static constexpr const char* PetIndexKey = "PetIndexKey";
    static constexpr const char* GameNameKey = "GameNameKey";
    static constexpr const char* GameIndexKey = "GameIndexKey";
    static inline std::string YinLiaoLvKey = "YinLiaoLvKey";
    static inline std::string chenShanKey = "chenShanName";

    // "PetIndexKey": negative reads 0.
    static int GetPetIndex();
    static void SetPetIndex(int value);
    static bool PetHasKey();
    // "IsFreedom" as a flag.
    static void SetIsFreedom(bool value);
    static bool GetIsFreedom();
    // "YinLiaoLvKey": negative reads 0.
    static int GetYinLiaoLv();
    static void SetYinLiaoLv(int value);
    // "GameNameKey": the stored text when it is "ZhanDouJi", "KeJi" or "ZhiShengJi", else "ZhanDouJi".
    static std::string GetGameName();
    static void SetGameName(const std::string& value);
    // "GameIndexKey": negative reads 0.
    static int GetGameIndex();
    static void SetGameIndex(int value);
    // "Coin": negative reads 0.
    static int GetCoin();
    static void SetCoin(int value);
    // Once per store: "CoinInit" becomes 1 and "Coin" 500, whatever it held.
    static void CoinInit();
};
