/*
 * Maps each preset to the text name of its sound group.
 */
#include "foundation/sound/SoundName.h"

std::string SoundGroupName(SoundName soundName) {
    switch (soundName) {
        case SoundName::Btn: return "click_btn";
        case SoundName::MusicBtn: return "dianji";
        case SoundName::SmallSuccess: return "小成功";
        case SoundName::Cheer: return "hecai";
        case SoundName::ChangeItem: return "换装小件";
        case SoundName::Error: return "错误音";
        case SoundName::Failure: return "失败";
    }
    // Reached only by a number cast to the enum outside 0 to 6, such as 7.
    return "";
}
