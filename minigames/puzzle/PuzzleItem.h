// One piece of the build puzzle. Its trigger collider tracks what it overlaps (`collisionGOs`); a
// piece that overlaps something is firm (opaque), one that overlaps nothing is loose (0.4 opacity)
// and vanishes when put down. A press on a placed piece hands it to the operating arm. The arm's copy
// (`isActive`) reacts to the keys once per press: W / S scale it by ±0.1 within its limits, A / D turn
// it by +10 / −10 degrees.
//
// The stored form is PuzzleItemData as JSON: {"key":..,"position":{x,y,z},"angle":{..},"scale":{..}}.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/io/Json.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/ui/PointerEvents.h"

class ViewItemDisplay;

class PuzzleItem : public engine::Behaviour, public engine::ITriggerHandler2D, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(PuzzleItem, engine::Behaviour)
public:
    PuzzleItem() = default;
    PuzzleItem(const PuzzleItem&) = default;

    struct PuzzleItemData {
        std::string key;
        engine::Vector3 position;
        engine::Vector3 angle;
        engine::Vector3 scale;
        static void Fields(engine::JsonFields<PuzzleItemData>& f) {
            f.Field("key", &PuzzleItemData::key)
                .Field("position", &PuzzleItemData::position)
                .Field("angle", &PuzzleItemData::angle)
                .Field("scale", &PuzzleItemData::scale);
        }
    };

    static constexpr const char* kResourceFolder = "Lv3/";

    std::string key;  // template name below "Lv3/"
    float scaleMax = 2;
    float scaleMin = 0.3f;
    float scaleValue = 0.5f;  // 0..1 between scaleMin and scaleMax
    bool isActive = false;    // the copy held by the arm
    bool isFirm = false;
    std::vector<engine::Ref<engine::GameObject>> collisionGOs;
    engine::Ref<ViewItemDisplay> viewItemDisplay;

    void ScaleChange(float value);
    // Firm pieces are opaque, loose ones at 0.4.
    void ChangeDisplay(bool firm);
    // The vanishing: shrinks away, "Star" and "daojuchuxian", destroyed 1 s later. The piece leaves
    // the building at once.
    void DeleteSelf();
    bool deleting() const { return deleting_; }
    std::string Save() const;
    // Reads one stored record; nullopt with the reason when it is no readable record.
    static std::optional<PuzzleItemData> Read(std::string_view text, std::string* whyNot);
    // Copies the record's template under the parent and sets its local position, angles and scale;
    // nullptr with the reason when there is no such template.
    static engine::GameObject* Load(const PuzzleItemData& data, engine::Transform* parent, std::string* whyNot);
    static engine::GameObject* Load(std::string_view text, engine::Transform* parent);
    void CheckAllItem();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<PuzzleItem>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    bool deleting_ = false;
};
