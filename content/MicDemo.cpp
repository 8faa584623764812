/*
 * Builds a screen with a microphone test panel on the left and an animated face on the right. The
 * builder makes the panel's texts, buttons and music first and hands them to UseMicrophone, which
 * does the recording; MicLevelMeter then reads that component and its two texts frame by frame.
 * The face, the eyes and the cloud each run on their own animation component and share no state
 * with the panel.
 */
#include "content/MicDemo.h"

#include <string>

#include "content/MicLevelMeter.h"
#include "content/SceneAnnouncer.h"
#include "content/SceneParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/io/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/scene/UseMicrophone.h"
#include "foundation/sound/BGSoundPlay.h"
#include "ui/characters/CharacterSampleAnim_idle.h"
#include "ui/characters/Cloud2DMoveAnim.h"
#include "ui/characters/EyeFollowMouse.h"
#include "ui/characters/EyeWinkAnim.h"

namespace content {

namespace {
// Casts without a check, so the object must come from CreateUI and carry a RectTransform.
engine::RectTransform* Rect(engine::GameObject* g) { return static_cast<engine::RectTransform*>(g->transform()); }

engine::GameObject* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, engine::Color32 colour) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    g->AddComponent<engine::Image>()->SetSprite(engine::Sprite::Solid(8, 8, colour, name));
    return g;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    const std::string& text, int fontSize, engine::Color colour) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    auto* t = g->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(colour);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Texts take no raycasts, so a press on a button's caption reaches the button under it.
    t->SetRaycastTarget(false);
    return t;
}

engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                               engine::Color32 colour, const std::string& text) {
    // The picture is the surface that gets pressed, and the caption is its child, so the two move
    // together.
    engine::GameObject* g = Picture(name, parent, at, {180, 90}, colour);
    Label(name + "Text", g->transform(), {0, 0}, {180, 90}, text, 40, engine::Color::white());
    return g->AddComponent<engine::Button>();
}

// One eye: the white, the pupil that follows the finger, and the eyelid that blinks over them.
void Eye(const std::string& side, engine::Transform* face, engine::Vector2 at) {
    engine::GameObject* white = Picture("EyeWhite" + side, face, at, {120, 90}, {255, 255, 255, 255});
    engine::GameObject* pupil = Picture("Pupil" + side, white->transform(), {0, 0}, {44, 44}, {60, 40, 30, 255});
    auto* follow = pupil->AddComponent<EyeFollowMouse>();
    // These limits keep the pupil inside the white. Its half size is 22, so its edge reaches 22 +
    // 32 = 54 of 60 sideways and 22 + 20 = 42 of 45 up and down; a larger pupil needs smaller
    // limits.
    follow->xMax = 32;
    follow->yMax = 20;
    // Made after the pupil so that it draws over it, and 4 units larger than the white each way,
    // so no rim shows when the eye is shut.
    engine::GameObject* lid = Picture("Eyelid" + side, white->transform(), {0, 0}, {124, 94}, {225, 170, 140, 255});
    auto* wink = lid->AddComponent<EyeWinkAnim>();
    wink->EditorInit();  // its own image, filled from the top, open
}

void BuildMicDemoScene() {
    engine::Transform* top = CameraCanvas("MicDemoCanvas");

    engine::GameObject* sky = Picture("Background", top, {0, 0}, {0, 0}, {190, 225, 250, 255});
    // Stretched anchors with a zero size delta make the sky cover the whole canvas.
    Rect(sky)->SetAnchors({0, 0}, {1, 1});
    sky->GetComponent<engine::Image>()->SetRaycastTarget(false);

    // The cloud drifting across the top of the screen.
    engine::GameObject* cloud = Picture("Cloud", top, {-200, 420}, {260, 110}, {255, 255, 255, 255});
    cloud->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* drift = cloud->AddComponent<Cloud2DMoveAnim>();
    drift->durationMin = 20;
    drift->durationMax = 24;

    // The microphone panel on the left.
    engine::GameObject* panelObject = Picture("MicPanel", top, {-480, 0}, {760, 640}, {250, 250, 240, 255});
    engine::Transform* panel = panelObject->transform();
    Label("Title", panel, {0, 250}, {700, 60}, "Microphone test", 48, {0.2f, 0.2f, 0.3f, 1});
    engine::Text* deviceText = Label("DeviceText", panel, {0, 160}, {700, 50}, "", 36, {0.2f, 0.2f, 0.3f, 1});
    Label("LevelLabel", panel, {-120, 40}, {220, 60}, "Level:", 44, {0.2f, 0.2f, 0.3f, 1});
    engine::Text* levelText = Label("LevelText", panel, {110, 40}, {220, 60}, "0", 56, {0.8f, 0.2f, 0.2f, 1});
    // Added before UseMicrophone so that the object already has its audio source when that
    // component arrives.
    panelObject->AddComponent<engine::AudioSource>();
    auto* mic = panelObject->AddComponent<UseMicrophone>();
    mic->txt = deviceText;
    mic->soundPowerTxt = levelText;
    // Screen pixels follow from the panel's offset: x = 960 - 480 - 220 = 260 and y = 540 - 150 =
    // 390. Moving the panel or a button moves the point a script has to press.
    mic->Startbtn = LabelledButton("StartBtn", panel, {-220, -150}, {90, 190, 110, 255}, "Start");
    mic->Endbtn = LabelledButton("EndBtn", panel, {0, -150}, {220, 100, 90, 255}, "End");
    mic->Playbtn = LabelledButton("PlayBtn", panel, {220, -150}, {90, 140, 220, 255}, "Play");
    // The music has its own object outside the canvas, and the panel gets a reference to it, so
    // the recording code can reach the background music.
    auto* music = engine::GameObject::Create("MicDemoMusic")->AddComponent<BGSoundPlay>();
    music->BGMusic = engine::AudioClip::Create("MicDemoBGM", 60);
    mic->bGSoundPlay = music;
    // The meter finds both texts through the panel, so they must be assigned above. The level text
    // starts at "0", the value the meter already holds as last seen, so that first "0" is not
    // logged.
    panelObject->AddComponent<MicLevelMeter>()->panel = mic;

    // The face on the right: breathing, blinking, looking at the finger.
    engine::GameObject* face = Picture("Face", top, {480, -20}, {420, 480}, {240, 190, 160, 255});
    face->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* idle = face->AddComponent<CharacterSampleAnim_idle>();
    // Read as scales, these limits let the 420 wide face swing between about 412 and 433. The eyes
    // and mouth are its children, so they breathe with it.
    idle->sizeMax = 1.03f;
    idle->sizeMin = 0.98f;
    idle->timeMin = 1.2f;
    idle->timeMax = 1.6f;
    Eye("L", face->transform(), {-95, 70});
    Eye("R", face->transform(), {95, 70});
    Picture("Mouth", face->transform(), {0, -120}, {160, 36}, {200, 80, 90, 255});

    top->gameObject()->AddComponent<SceneAnnouncer>();
}
}  // namespace

// Stores the builder under the scene's name; nothing is created until the engine runs it.
void RegisterMicDemo() { engine::Engine::Get().RegisterScene("MicDemo", BuildMicDemoScene); }

}  // namespace content
