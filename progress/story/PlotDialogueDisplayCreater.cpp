/*
 * Drives a dialogue from its parts' views: Play resets the counter and schedules the first
 * advance, and later advances come from the button or from Update. `index` is the state they
 * share: ShowNextText hides bubble `index` - 1, and ShowItem shows bubble `index` and counts it,
 * or calls Stop when none is left. Stop leads to Finish, which notifies the listeners. EditorInit
 * builds the part lists that the rest relies on.
 */
#include "progress/story/PlotDialogueDisplayCreater.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/io/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
// Equal to the swap time below. A shorter gap could let a second advance in while the delayed
// ShowItem of the first is still pending and `index` not yet counted up.
constexpr float kMinAdvanceGap = 0.5f;
constexpr float kBubbleSwap = 0.5f;
constexpr float kFirstBubbleWithCharacters = 0.4f;
constexpr float kFinishAfterBackgrounds = 0.5f;

std::string Lower(std::string s) {
    // The cast to unsigned char is required: tolower is undefined for negative values other than
    // EOF, which a plain char can hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void PlotDialogueDisplayCreater::Reflect(engine::TypeBuilder<PlotDialogueDisplayCreater>& t) {
    t.Method("Play", &PlotDialogueDisplayCreater::Play)
        .Method("ShowNextText", &PlotDialogueDisplayCreater::ShowNextText)
        .Method("ShowItem", &PlotDialogueDisplayCreater::ShowItem)
        .Method("Stop", &PlotDialogueDisplayCreater::Stop)
        .Method("HideChar", &PlotDialogueDisplayCreater::HideChar)
        .Method("Finish", &PlotDialogueDisplayCreater::Finish)
        .Method("ShowBG", &PlotDialogueDisplayCreater::ShowBG)
        .Method("EditorInit", &PlotDialogueDisplayCreater::EditorInit);
}

// Adds the view when the part has none, so callers test for null just to skip an empty reference.
ViewItemDisplay* PlotDialogueDisplayCreater::ViewOf(engine::Transform* part) {
    return part ? part->gameObject()->GetOrAddComponent<ViewItemDisplay>() : nullptr;
}

ViewItemDisplay* PlotDialogueDisplayCreater::NextBtnView() const {
    engine::Button* btn = nextBtn.Get();
    return btn ? btn->gameObject()->GetOrAddComponent<ViewItemDisplay>() : nullptr;
}

void PlotDialogueDisplayCreater::Awake() {
    for (const auto& bg : bgs) {
        if (ViewItemDisplay* view = ViewOf(bg.Get())) {
            if (bgDisplay)
                view->ShowImmediately();
            else
                view->HideImmediately();
        }
    }
    // The dialogue lets the pointer through until Play turns blocking on, and again after Finish,
    // so an idle one doesn't catch taps meant for what lies beneath it.
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    if (engine::Button* btn = nextBtn.Get())
        btn->onClick.AddListener(engine::Action<>::Method(this, &PlotDialogueDisplayCreater::ShowNextText));
}

void PlotDialogueDisplayCreater::Start() {
    // Auto mode switches off the whole button object, so taps can't add advances to those of the
    // timer.
    if (isAutoPlay)
        if (engine::Button* btn = nextBtn.Get()) btn->gameObject()->SetActive(false);
}

void PlotDialogueDisplayCreater::Play() {
    isPlaying = true;
    // The first call marks the start: the first automatic advance comes one interval later.
    if (isAutoPlay) LimitExec::Instance()->IsUsable("AutoPlay", autoPlayWaitTime, this);
    auto* group = gameObject()->GetOrAddComponent<engine::CanvasGroup>();
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
    // Starts the bubbles from the beginning on every Play. `lastClickTime` is kept, so the first
    // advance of a replay still has to pass the minimum gap.
    index = 0;
    if (!bgDisplay)
        for (const auto& bg : bgs)
            if (ViewItemDisplay* view = ViewOf(bg.Get())) view->Show();
    for (const auto& c : characters)
        if (ViewItemDisplay* view = ViewOf(c.Get())) view->Show();
    const float wait = characters.empty() ? 0.0f : kFirstBubbleWithCharacters;
    if (!texts.empty()) {
        MyPlaySound::Play("daojuchuxian");
        // The first bubble goes through the normal advance: with `index` at 0, HideItem(-1)
        // returns false and ShowItem runs without the swap delay.
        Invoke("ShowNextText", wait);
    } else if (ViewItemDisplay* view = NextBtnView()) {
        // With no bubbles, the tap area is shown straight away. One tap then finds `index` 0 at
        // the size 0 and goes to Stop.
        view->Show(true);
    }
}

void PlotDialogueDisplayCreater::Update() {
    // The timer is asked last, so it isn't touched while the dialogue is idle or in manual mode.
    if (isPlaying && isAutoPlay && LimitExec::Instance()->IsUsable("AutoPlay", autoPlayWaitTime, this)) ShowNextText();
}

void PlotDialogueDisplayCreater::ShowNextText() {
    const float now = engine::Time::time();
    // An advance exactly 0.5 s after the last one counts. The initial lowest float value lets the
    // very first through.
    if (now - lastClickTime < kMinAdvanceGap) return;
    MyPlaySound::Play("dianji");
    lastClickTime = now;
    // The swap delay is used just when a bubble was really hidden. With two bubbles, the first
    // advance shows bubble 0 at once, the second hides it and shows bubble 1 after 0.5 s, and the
    // third hides that and reaches Stop after 0.5 s.
    if (HideItem(index - 1))
        Invoke("ShowItem", kBubbleSwap);
    else
        ShowItem();
    // In auto mode the tap area stays away, whatever its view would do.
    if (!isAutoPlay)
        if (ViewItemDisplay* view = NextBtnView()) view->Show(true);
}

void PlotDialogueDisplayCreater::ShowItem() {
    // `index` equals the number of bubbles once all have been shown, so this advance ends the
    // dialogue.
    if (index >= static_cast<int>(texts.size())) {
        Stop();
        return;
    }
    if (ViewItemDisplay* view = ViewOf(texts[static_cast<size_t>(index)].Get())) view->Show();
    ++index;
}

bool PlotDialogueDisplayCreater::HideItem(int i) {
    if (i < 0 || i >= static_cast<int>(texts.size())) return false;
    ViewItemDisplay* view = ViewOf(texts[static_cast<size_t>(i)].Get());
    if (!view || !view->isShowing()) return false;
    view->Hide();
    return true;
}

void PlotDialogueDisplayCreater::Stop() {
    // Cleared first, so Update makes no further advances while the parts are hiding.
    isPlaying = false;
    if (ViewItemDisplay* view = NextBtnView()) view->Hide();
    // Goes over all the bubbles, not just the latest, so one left showing for another reason is
    // cleared too; HideItem skips the others.
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) HideItem(i);
    if (!peopleStay) HideChar();
    if (!bgs.empty()) {
        for (const auto& bg : bgs)
            if (ViewItemDisplay* view = ViewOf(bg.Get())) view->Hide();
        Invoke("Finish", kFinishAfterBackgrounds);
    } else {
        Invoke("Finish", 0);
    }
}

void PlotDialogueDisplayCreater::HideChar() {
    for (const auto& c : characters)
        if (ViewItemDisplay* view = ViewOf(c.Get())) view->Hide();
    if (!characters.empty()) MyPlaySound::Play("daojuchuxian");
}

void PlotDialogueDisplayCreater::Finish() {
    // The pointer is released before the message and event go out, so a listener that calls Play
    // again has its blocking left on.
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    finMsg.SendMessage();
    finEvent.Invoke();
}

bool PlotDialogueDisplayCreater::StartWith(const std::string& name, const std::vector<std::string>& prefixes) {
    for (const std::string& p : prefixes) {
        // `rfind` with position 0 can match at the start alone, which makes it a prefix test.
        if (name.rfind(p, 0) == 0) return true;
        // Covers the fully lower-case form, not mixed case: for "BG", the names "BG1" and "bg1"
        // match, but "Bg1" doesn't.
        if (name.rfind(Lower(p), 0) == 0) return true;
    }
    return false;
}

void PlotDialogueDisplayCreater::EditorInit() {
    engine::Transform* root = transform();
    gameObject()->GetOrAddComponent<engine::CanvasGroup>();
    MyUGUI::ToFullScreen(root);
    if (!nextBtn) {
        engine::GameObject* tap = engine::GameObject::CreateUI("nextBtn", root);
        MyUGUI::ToFullScreen(tap->transform());
        auto* image = tap->AddComponent<engine::Image>();
        // Fully transparent: the image gives the button an area to tap without covering the scene.
        image->SetColor({1, 1, 1, 0});
        nextBtn = tap->AddComponent<engine::Button>();
    }
    // Also done for an existing button, so that the tap area comes after its siblings and lies
    // above them.
    nextBtn->transform()->SetAsLastSibling();
    // The lists are rebuilt from nothing, so running this again doesn't enter a child twice.
    characters.clear();
    texts.clear();
    bgs.clear();
    for (engine::Transform* child : root->Children()) {
        const std::string& name = child->gameObject()->name;
        // The tests are made in this order and the first match wins. "C" alone already takes in
        // every name starting with C or c, so a bubble or background must not be named that way.
        if (StartWith(name, {"C", "Char"})) {
            // A character that already has a view keeps its animation type and sound delay, while
            // bubbles have their sound delay, and backgrounds both settings, overwritten on each
            // run.
            if (!child->gameObject()->GetComponent<ViewItemDisplay>()) {
                auto* view = child->gameObject()->AddComponent<ViewItemDisplay>();
                view->displayAnimType = DisplayAnimType::Move;
                view->SoundDelayTime = -1;
            }
            characters.emplace_back(child);
        } else if (StartWith(name, {"T", "Txt", "Text"})) {
            child->gameObject()->GetOrAddComponent<ViewItemDisplay>()->SoundDelayTime = -1;
            texts.emplace_back(child);
        } else if (StartWith(name, {"BG"})) {
            auto* view = child->gameObject()->GetOrAddComponent<ViewItemDisplay>();
            view->SoundDelayTime = -1;
            view->displayAnimType = DisplayAnimType::Fade;
            bgs.emplace_back(child);
        }
    }
    auto* tapView = nextBtn->gameObject()->GetOrAddComponent<ViewItemDisplay>();
    tapView->displayAnimType = DisplayAnimType::FadeFast;
    tapView->SoundDelayTime = -1;
}
