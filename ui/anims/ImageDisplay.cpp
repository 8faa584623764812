/*
 * Toggles a picture's object and keeps a fallback sprite: Hide or EditorInit captures it, and Show
 * puts it back only into an image that has none.
 */
#include "ui/anims/ImageDisplay.h"

void ImageDisplay::Reflect(engine::TypeBuilder<ImageDisplay>& t) {
    t.Method("Show", &ImageDisplay::Show)
        .Method("Hide", &ImageDisplay::Hide)
        .Method("EditorInit", &ImageDisplay::EditorInit);
}

engine::Image* ImageDisplay::FindImage() {
    if (!image) image = GetComponent<engine::Image>();
    return image.Get();
}

void ImageDisplay::Show() {
    if (engine::Image* img = FindImage()) {
        img->SetEnabled(true);
        // A sprite that other code assigned while hidden stays; only an empty image is filled.
        if (sprite && !img->sprite()) img->SetSprite(sprite);
    }
    // Outside the image check, so an object without an Image is still shown.
    gameObject()->SetActive(true);
}

// The first remembered sprite wins: if A is remembered and the image now holds B, A is kept.
void ImageDisplay::Hide() {
    // The own image is looked up here too, so a first Hide already remembers the sprite.
    if (engine::Image* img = FindImage(); img && !sprite) sprite = img->sprite();
    gameObject()->SetActive(false);
}

void ImageDisplay::EditorInit() {
    if (!image) image = GetComponent<engine::Image>();
    if (engine::Image* img = image.Get(); img && !sprite) sprite = img->sprite();
}
