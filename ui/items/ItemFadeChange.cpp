/*
 * Starts both fades of a picture change together; EditorInit sets the state they start from.
 */
#include "ui/items/ItemFadeChange.h"

#include "foundation/ui/MyUGUI.h"

void ItemFadeChange::Reflect(engine::TypeBuilder<ItemFadeChange>& t) {
    t.Method("Play", &ItemFadeChange::Play)
        .Method("Show", &ItemFadeChange::Show)
        .Method("AnimPlay", &ItemFadeChange::AnimPlay)
        .Method("PlayAnim", &ItemFadeChange::PlayAnim)
        .Method("EditorInit", &ItemFadeChange::EditorInit);
}

void ItemFadeChange::Play() {
    MyUGUI::Fade(itemOld.Get(), 0, kFadeTime);
    MyUGUI::Fade(itemNew.Get(), 1, kFadeTime);
}

void ItemFadeChange::EditorInit() {
    // One empty field is enough to look up both, so a field already set is replaced too.
    if (!itemNew || !itemOld) {
        itemNew = transform()->Find("new");
        itemOld = transform()->Find("old");
    }
    // Tested again, because either lookup may have found nothing.
    if (itemNew && itemOld) {
        MyUGUI::FadeImmediate(itemOld.Get(), 1);
        MyUGUI::FadeImmediate(itemNew.Get(), 0);
    }
}
