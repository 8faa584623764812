// What both privacy text views share: the landscape layout of the scroll area and the text, and the
// fit of the content to the text 0.1 s after it is set.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

struct PolicyTextFields {
    engine::Ref<engine::GameObject> content;  // the scroll area's content, fitted to the text
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::GameObject> waitImage;
    engine::Ref<engine::Button> showBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> root;        // its width sets the text width in landscape
    engine::Ref<engine::GameObject> scrollView;  // the scroll area
    bool isHorizontal = false;

    // Landscape: the scroll area and the text get the root's width × 0.6623681 (the text 100 high).
    void Layout() const;
    // The content keeps its width and gets the text rectangle's height + 150; the scroll bar goes to
    // the top.
    void Fit() const;
};
