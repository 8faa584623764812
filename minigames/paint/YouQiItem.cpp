/*
 * Switches the layers of one part and reports the first paint to the game class.
 */
#include "minigames/paint/YouQiItem.h"

#include "foundation/sound/MyPlaySound.h"
#include "minigames/paint/YouQiTongGame.h"

void YouQiItem::Start() {
    for (auto& layer : colorTrans)
        if (engine::Transform* t = layer.Get()) t->gameObject()->SetActive(false);
}

void YouQiItem::ChangeColor(int colorIndex) {
    MyPlaySound::Play("ok", 0);
    for (size_t i = 0; i < colorTrans.size(); ++i)
        if (engine::Transform* t = colorTrans[i].Get()) t->gameObject()->SetActive(static_cast<int>(i) == colorIndex);
    // Parts are repainted in every held frame, but ChangeColor raises the shared count to 1, so
    // this passes once until a game's Start resets it.
    if (YouQiTongGame::changeColorCount == 0) YouQiTongGame::ChangeColor();
}

void YouQiItem::Reflect(engine::TypeBuilder<YouQiItem>& t) {
    t.Method("ChangeColor", &YouQiItem::ChangeColor)
        .Method("Play", &YouQiItem::Play)
        .Method("Finish", &YouQiItem::Finish);
}
