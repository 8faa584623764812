#include "DressUpSystem/DressUpScreen.h"

#include <algorithm>
#include <exception>

#include "DressUpSystem/DressUpEntityCtrl.h"
#include "DressUpSystem/DressUpUseToolAnim.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/saveload/Texture2DSL.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/follow/FollowMouse.h"
#include "interaction/paint/ImageChange3.h"
#include "interaction/reveal/ImageChange.h"
#include "ui/anims/ImageDisplay.h"
#include "ui/display/DisplayComponents.h"
#include "ui/items/ItemSelectEffectBG.h"
#include "ui/lists/ScrollLists.h"
#include "ui/particles/ParticleManager.h"
#include "ui/relays/PointerDown.h"
#include "ui/views/ViewItemDisplay.h"

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// The text after the first "_", the whole name when it has none.
std::string AfterUnderscore(const std::string& name) {
    const size_t at = name.find('_');
    return at == std::string::npos ? name : name.substr(at + 1);
}

ScrollRectTable* TableBelow(ViewItemDisplay* view) {
    return view ? view->gameObject()->GetComponentInChildren<ScrollRectTable>(true) : nullptr;
}

}  // namespace

void DressUpScreen::Reflect(engine::TypeBuilder<DressUpScreen>& t) {
    t.Method("Play", &DressUpScreen::Play)
        .Method("ShowFinishBtn", &DressUpScreen::ShowFinishBtn)
        .Method("Finish", &DressUpScreen::Finish)
        .Method("PlayEnd", &DressUpScreen::PlayEnd)
        .Method("ShowClass1", &DressUpScreen::ShowClass1)
        .Method("HideClass2", &DressUpScreen::HideClass2)
        .Method("HideClassAll", &DressUpScreen::HideClassAll)
        .Method("SaveData", &DressUpScreen::SaveData)
        .Method("LoadData", &DressUpScreen::LoadData)
        .Method("SetDefModel", &DressUpScreen::SetDefModel)
        .Method("ShowDisplay", &DressUpScreen::ShowDisplay);
}

// ---------------------------------------------------------------- start-up and Play

void DressUpScreen::Start() {
    if (isDisplayModel) {
        gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
        if (IsCreate3()) {
            if (auto* v = Class1View.Get()) v->gameObject()->SetActive(false);
            if (auto* v = class2View.Get()) v->gameObject()->SetActive(false);
            if (auto* v = class1ShowBtnView.Get()) v->gameObject()->SetActive(false);
            if (auto* n = classAllHideBtn.Get()) n->gameObject()->SetActive(false);
            if (auto* n = finishBtn.Get()) n->gameObject()->SetActive(false);
        }
    } else {
        if (engine::Transform* bg = classAllHideBtn.Get())
            bg->gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(
                engine::Action<>::Method(this, &DressUpScreen::HideClassAll));
        else
            engine::Log::Info("缺少classAllHideBtn");
        if (engine::Button* b = class1ShowBtn.Get())
            b->onClick.AddListener(engine::Action<>::Owned(this, [this] {
                ShowClass1();
                if (auto* v = class1ShowBtnView.Get()) v->Hide();
            }));
        else
            engine::Log::Info("缺少class1ShowBtn");
        engine::Button* fin = finishBtn ? finishBtn->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (fin)
            fin->onClick.AddListener(engine::Action<>::Method(this, &DressUpScreen::Finish));
        else
            engine::Log::Info("FinishBtn is null");
        MySuperInvoke::SkipFrame(engine::Action<>::Method(this, &DressUpScreen::ShowDisplay));
        specialTypeNames.clear();
        for (const auto& tool : Tools()) {
            if (!tool) {
                if (IsCreate3()) engine::Log::Info("缺失item");
                continue;
            }
            specialTypeNames.push_back(AfterUnderscore(tool->gameObject()->name));
        }
    }
    if (autoLoad) LoadData();
    if (ScrollRectTable* table = TableBelow(Class1View.Get())) {
        table->changeIndexMsg.TargetGO = gameObject();
        table->changeIndexMsg.MessageName = "HideClass2";
        table->changeIndexMsg.ComponentName = "";
    }
}

void DressUpScreen::Play() {
    if (engine::Transform* bg = classAllHideBtn.Get()) bg->gameObject()->GetOrAddComponent<ViewItemDisplay>()->Show();
    ShowClass1();
    if (ScrollRectTable* table = TableBelow(Class1View.Get())) {
        if (!IsCreate3() || ShowAllClass1) table->ShowAllItemStandBy();
        if (ShowAllClass1) {
            engine::Ref<ScrollRectTable> ref(table);
            MySuperInvoke::Run(0.8f, engine::Action<>::Owned(this, [ref] {
                if (ScrollRectTable* t = ref.Get()) t->ShowAllItem();
            }));
        }
    }
    // Tools: each tool's FollowMouse targets the worn pieces of its type.
    if (engine::Transform* parent = ToolParent()) {
        for (const auto& toolRef : Tools()) {
            engine::Transform* tool = toolRef.Get();
            if (!tool) continue;
            const std::string& name = tool->gameObject()->name;
            const size_t at = name.find('_');
            if (at == std::string::npos) continue;
            const std::string type = name.substr(at + 1, name.find('_', at + 1) - at - 1);
            std::vector<engine::Ref<engine::Transform>> pieces;
            for (const auto& e : entityDataList)
                if (e && e->typeName == type) pieces.emplace_back(e->transform());
            for (int i = 0; i < parent->childCount(); ++i) {
                engine::Transform* child = parent->GetChild(i);
                if (child->gameObject()->name.rfind(name, 0) != 0) continue;
                if (auto* follow = child->gameObject()->GetComponentInChildren<FollowMouse>(true)) follow->targetTriggers = pieces;
                break;
            }
        }
    }
    PlayBrushes();
}

// ---------------------------------------------------------------- categories and items

void DressUpScreen::ChangeClass1(DressUpDataItem* record) {
    if (record) ChangeClass1(record->typeName);
}

void DressUpScreen::ChangeClass1(const std::string& type) {
    if (!IsCreate3()) {
        if (auto* list = class2View.Get()) list->Show();
        if (currentTypeName == type) return;
    }
    currentTypeName = type;
    ApplyCategory(type);
    if (IsCreate3()) ShowItemMenu();
}

void DressUpScreen::ApplyCategory(const std::string& type) {
    if (Holds(scale1TypeNames, type)) {
        if (auto* z = scaleController1.Get()) z->ToZoom();
    } else if (Holds(scale2TypeNames, type)) {
        if (auto* z = scaleController2.Get()) z->ToZoom();
    } else if (auto* z = scaleController1.Get()) {
        z->ToNormal();
    }
    for (const auto& b : class2DataList) {
        if (!b) continue;
        auto* display = b->gameObject()->GetOrAddComponent<ImageDisplay>();
        if (b->typeName == type)
            display->Show();
        else
            display->Hide();
    }
    if (!IsCreate3())
        if (auto* list = class2View.Get()) list->ToTop();
    // A tool category puts on its first real item unless its own item was worn last.
    if (Holds(specialTypeNames, type) && (currentItemType != type || currentItemItem == "Clear")) {
        for (const auto& b : class2DataList)
            if (b && b->typeName == type && b->itemName != "Clear") {
                ChangeItem(b.Get(), false);
                break;
            }
    }
}

void DressUpScreen::ShowItemMenu() {
    SampleScrollView2* list = class2View.Get();
    if (!list) return;
    auto* view = list->gameObject()->GetComponent<ViewItemDisplay>();
    if (view && view->isShowing()) {
        list->ToTop();
        return;
    }
    list->Show();
    engine::Ref<SampleScrollView2> ref(list);
    MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [ref] {
        if (SampleScrollView2* l = ref.Get()) l->ToTop();
    }));
}

void DressUpScreen::ChangeItem(DressUpDataItem* item, bool displayAnim) {
    if (!item) return;
    if (IsCreate3()) {
        if (ImageChange3* brush = BrushOf(item->typeName)) {
            engine::GameObject* tool = brush->dragItem ? brush->dragItem->gameObject() : nullptr;
            if (auto* anim = tool ? tool->GetComponent<DressUpUseToolAnim>() : nullptr)
                anim->Play();
            else
                engine::Log::Error("DressUpUseToolAnim 不存在:" + item->typeName);
            brush->ChangeBrush(item->itemName);
            return;
        }
    }
    const bool outer = !changingItem_;
    changingItem_ = true;
    currentSelectItem = item;
    currentItemType = item->typeName;
    currentItemItem = item->itemName;
    if (ItemSelectEffectBG* highlight = ItemSelectEffectBG::Instance()) highlight->Show(item->transform());
    const std::string type = item->typeName, name = item->itemName;
    for (const auto& piece : entityDataList) {
        if (!piece || piece->typeName != type) continue;
        const bool match = piece->itemName == name;
        DressUpItemActive(piece->transform(), match);
        if (match) engine::Log::Info("Display :" + piece->itemName);
    }
    dressUpChangeEvent.Invoke(type, name);
    MutuallyExclusiveCheck(type);
    if (displayAnim && !IsCreate3()) {
        for (const auto& toolRef : Tools()) {
            engine::Transform* tool = toolRef.Get();
            if (!tool) continue;
            const std::string& toolName = tool->gameObject()->name;
            if (toolName.size() < type.size() || toolName.compare(toolName.size() - type.size(), type.size(), type) != 0) continue;
            if (auto* anim = tool->gameObject()->GetComponent<DressUpUseToolAnim>())
                anim->Play();
            else
                engine::Log::Error("DressUpUseToolAnim 不存在:" + toolName);
        }
    }
    if (outer) changingItem_ = false;
}

void DressUpScreen::ClearType(DressUpDataItem* clearItem) {
    if (!clearItem) return;
    const std::string type = clearItem->typeName;
    if (!IsCreate3() && clearItem->GetComponent<ImageChange>()) {
        for (const auto& piece : entityDataList) {
            if (!piece || piece->typeName != type || piece->itemName == clearItem->itemName) continue;
            if (auto* reveal = piece->GetComponent<ImageChange>()) {
                reveal->Hide2Display = true;
                reveal->Init();
            }
            piece->gameObject()->SetActive(false);
        }
    }
    for (const auto& piece : entityDataList)
        if (piece && piece->typeName == type)
            if (auto* ctrl = piece->gameObject()->GetOrAddComponent<DressUpEntityCtrl>()) ctrl->Clear();
    ResetBrushes(type);
}

void DressUpScreen::ShowParticle(engine::Transform* node) {
    if (!node) return;
    auto* record = node->gameObject()->GetComponent<DressUpDataItem>();
    if (record && node->gameObject()->GetComponent<ImageChange>()) {
        for (const auto& piece : entityDataList)
            if (piece && piece.Get() != record && piece->typeName == record->typeName && piece->itemName != record->itemName)
                piece->gameObject()->SetActive(false);
    }
    if (DressUpDataItem* chosen = currentSelectItem.Get(); chosen && !changingItem_) {
        for (const auto& piece : entityDataList) {
            if (!piece || piece->typeName != chosen->typeName || piece->itemName != chosen->itemName) continue;
            if (piece->GetComponent<ImageChange>()) ChangeItem(chosen, false);
            break;
        }
    }
    if (!isShowParticle || !LimitExec::Instance()->IsUsable("ShowParticle", 0.25f, this)) return;
    const engine::Vector3 at = node->position();
    if (engine::GameObject* prefab = liZiPrefab.Get()) {
        if (engine::GameObject* copy = engine::Instantiate(prefab, transform())) copy->transform()->SetPosition(at);
    } else {
        const auto* rt = dynamic_cast<const engine::RectTransform*>(node);
        const engine::Rect r = rt ? rt->rect() : engine::Rect{};
        if (r.width > 200 || r.height > 200)
            ParticleManager::Success(at);
        else
            ParticleManager::SmallSuccess(at);
    }
    MyPlaySound::Play(huanZhuangSoundName);
}

void DressUpScreen::DressUpItemActive(engine::Transform* piece, bool active) {
    if (piece) piece->gameObject()->GetOrAddComponent<DressUpEntityCtrl>()->Show(active);
}

void DressUpScreen::MutuallyExclusiveCheck(const std::string& type) {
    std::vector<std::string> same, other;
    for (const auto& group : MEList) {
        if (!group.Contain(type)) continue;
        group.GetList(type, same, other);
        for (const auto& parentRef : entityParentList) {
            engine::Transform* parent = parentRef.Get();
            if (!parent) continue;
            const std::string t = AfterUnderscore(parent->gameObject()->name);
            if (Holds(same, t))
                MyUGUI::FadeImmediate(parent, 1);
            else if (Holds(other, t))
                MyUGUI::FadeImmediate(parent, 0);
        }
    }
}

// ---------------------------------------------------------------- menus and finish

void DressUpScreen::ShowClass1() {
    if (auto* v = Class1View.Get()) v->Show(true);
}

void DressUpScreen::HideClass2() {
    if (auto* list = class2View.Get()) list->Hide();
}

void DressUpScreen::HideClassAll() {
    const float now = engine::Time::time();
    if (now - lastClickTime < 1.0f) return;
    lastClickTime = now;
    if (auto* v = Class1View.Get(); v && v->isShowing()) v->Hide();
    HideClass2();
    if (auto* v = class1ShowBtnView.Get()) v->Show(true);
}

void DressUpScreen::ShowFinishBtn() {
    if (isfinishBtnShow) return;
    isfinishBtnShow = true;
    if (engine::Transform* b = finishBtn.Get()) b->gameObject()->GetOrAddComponent<ViewItemDisplay>()->Show();
}

void DressUpScreen::HideMenus() {
    if (auto* v = Class1View.Get(); v && v->isShowing()) v->Hide();
    HideClass2();
    if (auto* v = class1ShowBtnView.Get(); v && v->isShowing()) v->Hide();
}

void DressUpScreen::PlayEnd() {
    HideMenus();
    SaveData();
}

void DressUpScreen::Finish() {
    MyPlaySound::Play(kFinishSound);
    PlayEnd();
    HideMenus();
    if (engine::Transform* b = finishBtn.Get())
        if (auto* v = b->gameObject()->GetComponent<ViewItemDisplay>()) v->Hide();
    finMsg.SendMessage();
    finEvent.Invoke();
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
}

// ---------------------------------------------------------------- saved outfit

std::string DressUpScreen::OutfitText() const {
    std::string text;
    for (const auto& piece : entityDataList) {
        if (!piece) continue;
        if (!saveTypes.empty() && !Holds(saveTypes, piece->typeName)) continue;
        auto* ctrl = piece->gameObject()->GetComponent<DressUpEntityCtrl>();
        if (!ctrl || !ctrl->IsShowing()) continue;
        text += piece->ToJsonData() + "&";
    }
    return text;
}

void DressUpScreen::SaveData() {
    std::string text = OutfitText();
    if (!saveTypes.empty()) {
        // The records of the other types stay as they were stored.
        std::string kept;
        const std::string old = engine::PlayerPrefs::GetString(DataKey, "");
        size_t start = 0;
        while (start <= old.size()) {
            size_t end = old.find('&', start);
            if (end == std::string::npos) end = old.size();
            const std::string part = old.substr(start, end - start);
            start = end + 1;
            if (part.empty()) continue;
            std::string type, item;
            const size_t open = part.find('{'), bar = part.find('|'), close = part.find('}');
            if (open == std::string::npos || bar == std::string::npos || close == std::string::npos || bar < open || close < bar)
                continue;  // a bad record is not carried on
            type = part.substr(open + 1, bar - open - 1);
            if (!Holds(saveTypes, type)) kept += part + "&";
        }
        text = kept + text;
    }
    engine::PlayerPrefs::SetString(DataKey, text);
    SavePictures();
}

void DressUpScreen::SavePictures() {
    for (Texture2DSL* picture : gameObject()->GetComponentsInChildren<Texture2DSL>(true)) {
        if (picture->picName.rfind(DataKey, 0) != 0) picture->picName = DataKey + "_" + picture->picName;
        picture->SaveTexture();
    }
}

void DressUpScreen::LoadData() {
    if (!IsCreate3()) SetDefModel();
    const std::string text = engine::PlayerPrefs::GetString(LoadDataKey, "");
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (parts.empty()) {
        engine::Log::Info("没有服装存档,使用默认服装");
    } else {
        for (const std::string& part : parts) {
            std::string type, item;
            if (!DressUpDataItem::Parse(part, type, item)) continue;
            if (!loadTypes.empty() && !Holds(loadTypes, type)) continue;
            if (type.empty() || item.empty()) continue;
            ShowItemImmediate(type, item);
        }
    }
    LoadPictures();
}

void DressUpScreen::LoadPictures() {
    for (Texture2DSL* picture : gameObject()->GetComponentsInChildren<Texture2DSL>(true)) {
        Texture2DSL::Outcome got = picture->LoadTexture();
        if (got.missing && !IsCreate3() && picture->picName.rfind(DataKey, 0) != 0) {
            // The name this screen saves it under.
            const std::string scene = picture->picName;
            picture->picName = DataKey + "_" + scene;
            if (!picture->LoadTexture()) picture->picName = scene;
        }
    }
}

void DressUpScreen::SetDefModel() {
    if (!DefItemList.empty()) {
        for (const auto& piece : entityDataList) {
            if (!piece) {
                engine::Log::Info("item is null");
                continue;
            }
            auto* display = piece->gameObject()->GetOrAddComponent<ImageDisplay>();
            display->EditorInit();
            display->Hide();
        }
        for (const auto& item : DefItemList) {
            if (!item) {
                engine::Log::Info("dataItem is null");
                continue;
            }
            ShowItemImmediate(item.Get());
        }
        for (const auto& node : DefTypeList)
            if (node) MyUGUI::FadeImmediate(node.Get(), 0);
        return;
    }
    std::vector<std::string> seen;
    for (const auto& b : class2DataList) {
        if (!b || Holds(seen, b->typeName)) continue;
        seen.push_back(b->typeName);
        ShowItemImmediate(b.Get());
    }
}

void DressUpScreen::ShowItemImmediate(const std::string& type, const std::string& item) {
    try {
        for (const auto& piece : entityDataList) {
            if (!piece || piece->typeName != type) continue;
            auto* display = piece->gameObject()->GetOrAddComponent<ImageDisplay>();
            if (piece->itemName == item) {
                if (auto* reveal = piece->GetComponent<ImageChange>()) reveal->DisplayOriginColor();
                display->Show();
            } else {
                display->Hide();
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
        return;
    }
    MutuallyExclusiveCheck(type);
}

void DressUpScreen::ShowDisplay() {
    for (DressUpEntityCtrl* piece : gameObject()->GetComponentsInChildren<DressUpEntityCtrl>(false)) piece->ShowImmediate();
}
