/*
 * Works out the picture name once, on waking, and copies it to the neighbouring components, so a
 * look chosen later does not rename a picture already in the scene.
 */
#include "content/LookPictureName.h"

#include "engine/core/Log.h"
#include "foundation/saveload/Texture2DSL.h"
#include "interaction/paint/ImageChange3.h"
#include "progress/player/TotalGameManager.h"

namespace content {

std::string LookPictureName::PictureName() const {
    const TotalGameManager* progress = TotalGameManager::Instance();
    if (!progress) engine::Log::Info("LookPictureName: no TotalGameManager; " + gameObject()->name + " takes look 0");
    return prefix + std::to_string(progress ? progress->GetNvDisplayIndex() : 0);
}

void LookPictureName::Awake() {
    auto* picture = GetComponent<Texture2DSL>();
    if (!picture) {
        engine::Log::Info("LookPictureName: " + gameObject()->name + " has no Texture2DSL; its picture keeps its name");
        return;
    }
    picture->picName = PictureName();
    // Takes the very string set above, so painter and picture cannot drift apart.
    if (auto* painter = GetComponent<ImageChange3>()) painter->saveKey = picture->picName;
}

}  // namespace content
