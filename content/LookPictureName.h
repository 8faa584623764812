// Names the picture file of its object after the heroine's look of the current level: when it wakes,
// the Texture2DSL beside it takes the name `prefix` + the look (0 to 4), and so does the save key of
// an ImageChange3 beside it, so one scene saves and shows the picture of each look under its own
// file. Without a Texture2DSL nothing is renamed (one info line).
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace content {

class LookPictureName : public engine::Behaviour {
    ENGINE_COMPONENT(LookPictureName, engine::Behaviour)
public:
    LookPictureName() = default;
    LookPictureName(const LookPictureName&) = default;

    std::string prefix = "DressUpLook";

    // The name for the current look: prefix + the look of TotalGameManager (look 0 without one).
    std::string PictureName() const;

protected:
    void Awake() override;
};

}  // namespace content
