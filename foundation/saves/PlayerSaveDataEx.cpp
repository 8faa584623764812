/*
 * Setters store what they are given and getters do the repairing: NotNegative lifts negative
 * numbers to 0, and an unknown game name falls back to a fixed one. Reads pass through
 * PlayerSaveData, so a value of the wrong kind counts as absent.
 */
#include "foundation/saves/PlayerSaveDataEx.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"
#include "foundation/saves/PlayerSaveData.h"

namespace {
int NotNegative(const std::string& key) { return std::max(0, PlayerSaveData::ReadInt(key).value_or(0)); }
}  // namespace

int PlayerSaveDataEx::GetPetIndex() { return NotNegative(PetIndexKey); }
void PlayerSaveDataEx::SetPetIndex(int value) { engine::PlayerPrefs::SetInt(PetIndexKey, value); }
// Tells a stored 0 from no index, which GetPetIndex cannot; a stored negative also counts as
// present.
bool PlayerSaveDataEx::PetHasKey() { return PlayerSaveData::ReadInt(PetIndexKey).has_value(); }

void PlayerSaveDataEx::SetIsFreedom(bool value) { PlayerSaveData::SetBool("IsFreedom", value); }
bool PlayerSaveDataEx::GetIsFreedom() { return PlayerSaveData::GetBool("IsFreedom"); }

int PlayerSaveDataEx::GetYinLiaoLv() { return NotNegative(YinLiaoLvKey); }
void PlayerSaveDataEx::SetYinLiaoLv(int value) { engine::PlayerPrefs::SetInt(YinLiaoLvKey, value); }

std::string PlayerSaveDataEx::GetGameName() {
    const std::string stored = PlayerSaveData::ReadString(GameNameKey).value_or("");
    // The default name needs no test of its own, because the fallback returns the same text.
    return stored == "KeJi" || stored == "ZhiShengJi" ? stored : "ZhanDouJi";
}
void PlayerSaveDataEx::SetGameName(const std::string& value) { engine::PlayerPrefs::SetString(GameNameKey, value); }

int PlayerSaveDataEx::GetGameIndex() { return NotNegative(GameIndexKey); }
void PlayerSaveDataEx::SetGameIndex(int value) { engine::PlayerPrefs::SetInt(GameIndexKey, value); }

int PlayerSaveDataEx::GetCoin() { return NotNegative("Coin"); }
void PlayerSaveDataEx::SetCoin(int value) { engine::PlayerPrefs::SetInt("Coin", value); }

void PlayerSaveDataEx::CoinInit() {
    // The flag decides, not the purse, so coins spent down to 0 are not refilled by a later call.
    if (PlayerSaveData::ReadInt("CoinInit").value_or(0) > 0) return;
    engine::PlayerPrefs::SetInt("CoinInit", 1);
    engine::PlayerPrefs::SetInt("Coin", 500);
}
