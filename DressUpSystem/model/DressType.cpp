/*
 * Turns a category into its name, through a table for 0 to 10 and a computed name for 11 to 26.
 */
#include "DressUpSystem/model/DressType.h"

std::string DressTypeName(DressType t) {
    static const char* const kNames[] = {"Error",    "Coat",  "Pants", "Earring", "Necklace", "Hair",
                                         "Eyebrow",  "Pupil", "Eyelash", "EyeShadow", "Shoe"};
    int v = static_cast<int>(t);
    if (v >= 0 && v <= 10) return kNames[v];
    // 13 gives "Other3".
    if (v >= 11 && v <= 26) return "Other" + std::to_string(v - 10);
    return std::to_string(v);
}
