// The build puzzle's controller (reached through `Instance`). Pieces are placed below `factoryArea`;
// connectivity starts at the start area. A piece put down where it touches nothing vanishes. Once
// more than `enoughtCount` pieces stand the next button shows (once); pressing it stores the building
// under "Puzzle" (any non-empty `saveKey` switches saving on; the key itself never changes), plays
// "笑声" and 1.2 s later sends `finishMessage`. When first started the stored building is rebuilt,
// editable or (without `PuzzleItemEditor`) as fixed decoration.
//
// The stored text is one JSON record per switched-on piece of the building area followed by "|".
// Each part loads or is skipped alone: a part that is no readable record or names no "Lv3/"
// template is logged with its position and reason and the parts after it still load.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class OperatingArmCtrl;
class PuzzleItem;
class PuzzleStartArea;

class PuzzleCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(PuzzleCtrl, engine::Behaviour)
public:
    PuzzleCtrl() = default;
    PuzzleCtrl(const PuzzleCtrl&) = default;

    static constexpr const char* kPrefsKey = "Puzzle";
    static constexpr float kFinishDelay = 1.2f;

    static PuzzleCtrl* Instance() { return instance_.Get(); }

    engine::Ref<PuzzleStartArea> puzzleStartArea;
    engine::Ref<OperatingArmCtrl> operatingArmCtrl;
    engine::Ref<engine::Transform> factoryArea;
    bool nextBtnIsShow = false;
    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::GameObject> classBtn;
    MyMessage finishMessage;
    bool AutoLoad = true;
    bool PuzzleItemEditor = true;
    int enoughtCount = 5;
    engine::Ref<engine::GameObject> pickUpGO;  // source of the held copy, switched off meanwhile
    std::string saveKey = "Puzzle";

    void Play();
    void Save();
    void Load();
    void NextBtnClick();
    void FinishEvent();
    void OperateStart(engine::GameObject* item);
    void OperateEnd();
    void DestoryItem();
    void DestoryPickUpItem();
    void FinishCheck();
    void ShowBtn(engine::GameObject* item);
    void CheckAllItem();
    // The standing pieces below the controller, the start area and the building area, each once;
    // the arm's copy and vanishing pieces are not among them.
    std::vector<PuzzleItem*> BuildingPieces() const;

    static void Reflect(engine::TypeBuilder<PuzzleCtrl>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Moves the objects of `from` that are still in `all` into `connected`, each once.
    static void CheckCollisionList(const std::vector<engine::Ref<engine::GameObject>>& from,
                                   std::vector<PuzzleItem*>& all, std::vector<PuzzleItem*>& connected);
    static inline engine::Ref<PuzzleCtrl> instance_;
};
