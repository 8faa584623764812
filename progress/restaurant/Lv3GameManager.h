// The restaurant kitchen: a menu of seven recipes, unlocked level by level, each made from its template
// "Lv3/<name>" under `gameSlot` and started with "Play" by name. A recipe ends with Finish: the success
// burst, then under the black cover the eating view, and 4 s into the eating the end of the place (the
// level-complete view, the end story, or `jiaoLianView` and the next-place button). From level 13 a skip
// button goes straight to the eating of a random dish.
//
// One choice a visit: the first recipe tap or skip wins, later ones are logged and ignored; a template
// that cannot be made is logged and the menu comes back with its taps. The eating and the end run once
// however often Finish comes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/Singleton.h"

namespace engine {
class ParticleSystem;
}
class Lv3ChiShiWuAnim;
class PlotDialogueDisplayCreater;
class ViewItemDisplay;

class Lv3GameManager : public Singleton<Lv3GameManager> {
    ENGINE_COMPONENT(Lv3GameManager, Singleton<Lv3GameManager>)
public:
    Lv3GameManager() = default;
    Lv3GameManager(const Lv3GameManager&) = default;

    static constexpr int kRecipeCount = 7;
    // "Lv3/" and the recipe's template name; "Lv3/" alone for an index outside 0..6.
    static std::string RecipePath(int index);

    engine::Ref<engine::Button> skipBtn;
    engine::Ref<engine::GameObject> btnPack;
    std::vector<engine::Ref<engine::Button>> btns;
    engine::Ref<engine::Transform> gameSlot;
    std::vector<engine::Ref<engine::Transform>> lockImageArray;
    engine::Ref<engine::ParticleSystem> jieSuoLiZi;
    engine::Ref<Lv3ChiShiWuAnim> chiShiWuAnim;
    std::vector<engine::Ref<PlotDialogueDisplayCreater>> plotEndArray;
    engine::Ref<PlotDialogueDisplayCreater> plotEnd;
    engine::Ref<ViewItemDisplay> jiaoLianView;
    int unlockIndex = -1;
    engine::Event<> finEvent;

    void Init(int levelValue, int btnIndex);
    void Play();
    void Click(int index);
    void Skip();
    void Finish();
    void FinishAnim();

    static void Reflect(engine::TypeBuilder<Lv3GameManager>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    bool TakeChoice(const char* what);
    void MenuBack();
    void EndPlace();
    void SetMenuBlocking(bool blocks);
    engine::GameObject* Button(int index) const;
    engine::Transform* Lock(int index) const;
    engine::GameObject* EatingView() const;

    bool chosen_ = false;    // a recipe or the skip was taken on this visit
    bool finished_ = false;  // a recipe has reported its end
    bool eating_ = false;    // the eating and the end of the place have begun
    bool wired_ = false;     // the recipe buttons take taps
};
