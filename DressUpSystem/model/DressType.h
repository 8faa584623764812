// Categories of the typed dress model. `Error` also means that no category has been chosen yet.
#pragma once

#include <string>

enum class DressType {
    Error = 0,
    Coat = 1,
    Pants = 2,
    Earring = 3,
    Necklace = 4,
    Hair = 5,
    Eyebrow = 6,
    Pupil = 7,
    Eyelash = 8,
    EyeShadow = 9,
    Shoe = 10,
    Other1 = 11,
    Other2,
    Other3,
    Other4,
    Other5,
    Other6,
    Other7,
    Other8,
    Other9,
    Other10,
    Other11,
    Other12,
    Other13,
    Other14,
    Other15,
    Other16 = 26,
};

// The value's name as written in code ("Hair", "Other3"); its number for a value outside the list.
std::string DressTypeName(DressType t);
