// The preset feedback sounds and the sound groups they name.
#pragma once

#include <string>

enum class SoundName { Btn = 0, MusicBtn = 1, SmallSuccess = 2, Cheer = 3, ChangeItem = 4, Error = 5, Failure = 6 };

// The group of a preset: "click_btn", "dianji", "小成功", "hecai", "换装小件", "错误音", "失败";
// "" for a value outside the presets.
std::string SoundGroupName(SoundName soundName);
