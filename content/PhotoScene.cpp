/*
 * Builds a photo studio out of coloured pictures, then connects the components that run it. One
 * ScreenshotManager is shared by the cutter, which gets the yellow frame as its selection area,
 * and by the preview, which has the save, close and share buttons. Lv5GameManager receives the
 * heroine pictures, the photo button and the map button, and a start message named "Play" is aimed
 * at it. Children of the canvas are added from back to front, so the preview comes last.
 */
#include "content/PhotoScene.h"

#include <string>
#include <vector>

#include "content/PlaceKit.h"
#include "content/SceneAnnouncer.h"
#include "content/SceneParts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenshotManager.h"
#include "foundation/messages/MyGameStart.h"
#include "progress/photo/Lv5FlashCtrl.h"
#include "progress/photo/Lv5GameManager.h"
#include "progress/player/TotalGameManager.h"
#include "services/screenshots/MyScreenshotCutter.h"
#include "services/screenshots/MyValidationCanvas.h"
#include "services/screenshots/ScreenShotBtn.h"
#include "ui/scenes/BackBtnAction.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {

// The heroine's looks 0..4 and the level-1 picture.
const engine::Color32 kLooks[5] = {{250, 170, 190, 255}, {240, 130, 170, 255}, {200, 120, 220, 255},
                                   {150, 120, 230, 255}, {110, 150, 230, 255}};

// The heroines share one spot and size, so two active ones would cover each other; each therefore
// starts inactive. The face is a child and appears and vanishes with the body.
engine::GameObject* Heroine(const std::string& name, engine::Transform* parent, engine::Color32 colour) {
    engine::GameObject* g = kit::Still(name, parent, {-250, -20}, {360, 620}, colour);
    kit::Label(name + "Face", g->transform(), {0, 200}, {200, 160}, "^_^", 80);
    g->SetActive(false);
    return g;
}

// A yellow outline of `size` at `at`; the rectangle itself draws nothing.
engine::RectTransform* Frame(engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* frame = engine::GameObject::CreateUI("PhotoFrame", parent);
    Rect(frame)->SetAnchoredPosition(at);
    Rect(frame)->SetSizeDelta(size);
    const engine::Color32 yellow{255, 220, 60, 255};
    // The bars are 10 thick and shifted inwards by half of that, so they stay within the
    // rectangle. With a height of 760 the top bar is centred at 375 and covers 370 to 380.
    const float w = size.x, h = size.y, b = 10;
    kit::Still("FrameTop", frame->transform(), {0, h / 2 - b / 2}, {w, b}, yellow);
    kit::Still("FrameBottom", frame->transform(), {0, -h / 2 + b / 2}, {w, b}, yellow);
    kit::Still("FrameLeft", frame->transform(), {-w / 2 + b / 2, 0}, {b, h}, yellow);
    kit::Still("FrameRight", frame->transform(), {w / 2 - b / 2, 0}, {b, h}, yellow);
    return Rect(frame);
}

// Builds the preview but leaves m_ScreenshotManager unset; the caller must fill it in. The picture
// takes the photo's size times 0.8, so it keeps the proportions of the crop frame and isn't
// stretched.
MyValidationCanvas* Preview(engine::Transform* canvas, engine::Vector2 photoSize) {
    engine::GameObject* root = engine::GameObject::CreateUI("PhotoPreview", canvas);
    FillParent(root);
    kit::View(root, DisplayAnimType::Scale, -1);
    // Made with Picture directly, because kit::Still would switch its raycast hits off. It fills
    // the screen between the preview's parts and the scene's own buttons behind them.
    FillParent(Picture("PreviewDim", root->transform(), {0, 0}, {0, 0}, {20, 20, 40, 200}));
    // For a 700 x 760 photo the picture is 560 x 608 and the card 600 x 648, a white border of 20
    // on each side.
    kit::Still("PreviewCard", root->transform(), {-200, 0}, {photoSize.x * 0.8f + 40, photoSize.y * 0.8f + 40},
               {255, 255, 255, 255});
    engine::GameObject* picture = engine::GameObject::CreateUI("PreviewPicture", root->transform());
    Rect(picture)->SetAnchoredPosition({-200, 0});
    Rect(picture)->SetSizeDelta({photoSize.x * 0.8f, photoSize.y * 0.8f});
    // A RawImage shows a texture directly, so a photo needs no sprite made from it.
    auto* raw = picture->AddComponent<engine::RawImage>();
    raw->SetRaycastTarget(false);
    auto* preview = root->AddComponent<MyValidationCanvas>();
    preview->isInstance = true;
    preview->m_Texture = raw;
    preview->saveBtn = kit::ButtonPicture("SaveBtn", root->transform(), {500, 150}, {320, 120}, {120, 210, 130, 255}, "Save", 56);
    preview->cancelBtn =
        kit::ButtonPicture("CloseBtn", root->transform(), {500, 0}, {320, 120}, {240, 160, 150, 255}, "Close", 56);
    preview->shareBtn =
        kit::ButtonPicture("ShareBtn", root->transform(), {500, -150}, {320, 120}, {130, 180, 240, 255}, "Share", 56);
    return preview;
}

}  // namespace

void RegisterPhotoSounds() { RegisterSoundGroups({"拍照", "daojuchuxian", "成功通关", "lets go", "chuxian", "弹出"}); }

void BuildPhotoScene() {
    engine::Transform* canvas = kit::OverlayCanvas("ZhaoXiangCanvas");
    FillParent(kit::Still("Background", canvas, {0, 0}, {0, 0}, {222, 214, 246, 255}));
    engine::GameObject::Create("TotalGameManager")->AddComponent<TotalGameManager>();
    kit::Label("PlaceName", canvas, {560, 280}, {600, 100}, "Photo studio", 72);

    // The heroine: the level-1 picture and one per look, all off until the manager picks one.
    engine::Transform* stage = engine::GameObject::CreateUI("Stage", canvas)->transform();
    // The stage fills the canvas, so positions of the heroines on it match positions on the
    // canvas, and the frame can be placed in the same units.
    FillParent(stage->gameObject());
    engine::GameObject* first = Heroine("HeroineFirst", stage, {255, 190, 200, 255});
    std::vector<engine::Ref<engine::Transform>> looks;
    // The index is the look number: entry i has colour kLooks[i] and becomes items[i] of the
    // manager, so the order must stay. The level-1 picture is handed over separately as firstItem.
    for (int i = 0; i < 5; ++i) looks.emplace_back(Heroine("Heroine" + std::to_string(i), stage, kLooks[i])->transform());

    // Camera flashes at four spots.
    std::vector<engine::Ref<engine::Transform>> slots;
    // A 150 wide flash centred on a spot stays beside the crop frame, which spans x from -600 to
    // 100: the left ones end at -645 and the right ones begin at 145.
    const engine::Vector2 spots[4] = {{-720, 330}, {220, 330}, {-720, -300}, {220, -300}};
    for (int i = 0; i < 4; ++i) slots.emplace_back(Marker("FlashSlot" + std::to_string(i + 1), canvas, spots[i]));
    engine::GameObject* flash = kit::Still("Flash", canvas, {0, 0}, {150, 150}, {255, 255, 240, 255});
    flash->AddComponent<engine::CanvasGroup>();
    auto* flashes = engine::GameObject::Create("Flashes")->AddComponent<Lv5FlashCtrl>();
    flashes->flashImage = flash->transform();
    flashes->slots = slots;

    // The frame the photo is cropped to, hidden while the photo is taken.
    const engine::Vector2 frameSize{700, 760};
    engine::RectTransform* frame = Frame(canvas, {-250, -10}, frameSize);
    // No button on the banner, since this scene has its own buttons for moving on.
    kit::VictoryBanner(canvas, false);
    engine::Button* shoot =
        kit::ButtonPicture("PhotoBtn", canvas, {600, 40}, {320, 140}, {255, 255, 255, 255}, "Photo", 60);
    shoot->gameObject()->AddComponent<ScreenShotBtn>();
    // The six next-place buttons and the map button below have the same place and size, so no two
    // of them should be shown at once. Each has its own view for that.
    kit::NextPlaceButtons(canvas, {600, -330});
    engine::Button* mapBtn =
        kit::ButtonPicture("MapBtn", canvas, {600, -330}, {560, 130}, {100, 200, 120, 255}, "Back to the map", 48);
    kit::View(mapBtn->gameObject(), DisplayAnimType::Scale, 0.1f);

    auto* capture = engine::GameObject::Create("PhotoCapture")->AddComponent<engine::ScreenshotManager>();
    // Written without a check, so a new ScreenshotManager must already hold one resolution.
    capture->resolutions[0].name = "Photo";
    auto* cutter = engine::GameObject::Create("PhotoCutter")->AddComponent<MyScreenshotCutter>();
    cutter->m_SelectionArea = frame;
    cutter->m_HideSelectionAreaDuringCapture = true;
    // The cutter and the preview must point at the same manager; with two, the preview would not
    // be tied to the one that takes the photo.
    cutter->m_ScreenshotManager = capture;
    // Gets the frame's size so that preview and crop area keep the same proportions. It is the
    // canvas's last child, which puts it over the banner and the buttons.
    MyValidationCanvas* preview = Preview(canvas, frameSize);
    preview->m_ScreenshotManager = capture;

    auto* manager = engine::GameObject::Create("ZhaoXiangPlace")->AddComponent<Lv5GameManager>();
    manager->screenShotBtn = shoot;
    manager->firstItem = first->transform();
    manager->items = looks;
    manager->nextBtn = mapBtn;
    auto* start = manager->gameObject()->AddComponent<MyGameStart>();
    start->myMessage.TargetGO = manager->gameObject();
    // The method is named by text, so the compiler won't notice if the name no longer matches one
    // on the target object.
    start->myMessage.MessageName = "Play";
    start->delayTime = 0.5f;

    canvas->gameObject()->AddComponent<SceneAnnouncer>();
    engine::GameObject::Create("BackKey")->AddComponent<BackBtnAction>()->backActionType = BackActionType::BackToMap;
}

}  // namespace content
