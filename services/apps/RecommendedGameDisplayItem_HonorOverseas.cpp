/*
 * Fills one tile with a picture, a name and a link, and turns a button click into a request to
 * Android. The two ChangeData overloads can run in either order, and a click uses the link stored
 * last.
 */
#include "services/apps/RecommendedGameDisplayItem_HonorOverseas.h"

#include "engine/ui/Button.h"
#include "services/apps/ServerSettings.h"
#include "services/bridge/AndroidBridge.h"

void RecommendedGameDisplayItem_HonorOverseas::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(engine::Action<>::Method(this, &RecommendedGameDisplayItem_HonorOverseas::Click));
}

void RecommendedGameDisplayItem_HonorOverseas::Click() {
    if (!ServerSettings::CheckLink(link)) return;
    AndroidBridge::Call(AndroidBridge::Out::ShowNewGame, link);
}

void RecommendedGameDisplayItem_HonorOverseas::ChangeData(const std::shared_ptr<engine::Texture2D>& picture) {
    engine::Image* icon = image.Get();
    if (!icon) return;
    // A null picture clears the sprite, so an earlier app's icon does not stay on the tile.
    icon->SetSprite(picture ? engine::Sprite::Create(picture,
                                                     {0, 0, static_cast<float>(picture->width()),
                                                      static_cast<float>(picture->height())},
                                                     {0, 0})
                            : nullptr);
}

void RecommendedGameDisplayItem_HonorOverseas::ChangeData(const std::string& name, const std::string& newLink) {
    // The link is stored even without a text field, so clicks follow the new data.
    if (engine::Text* t = txt.Get()) t->SetText(name);
    link = newLink;
}
