// A numbered-level map: levels unlock one after another (a level responds when it is at most one
// above the passed level), the player's marker stands on the last level chosen, and a tap on a level
// zooms the map onto it, brings the marker there (walking its path, or jumping with a fade) and
// loads the level's scene 2.5 s later ("LV" + its number, or its entry of `sceneNames`).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class AudioClip;
class Button;
class ParticleSystem;
class ScrollRect;
}  // namespace engine
class ScaleController;
class ViewDisplay;
class ViewItemDisplay;

enum class MoveType { Move = 0, Fade = 1 };

class MapSceneTemplate : public engine::Behaviour {
    ENGINE_COMPONENT(MapSceneTemplate, engine::Behaviour)
public:
    MapSceneTemplate() = default;
    MapSceneTemplate(const MapSceneTemplate&) = default;

    static constexpr float kJumpRise = 30;
    static constexpr float kLoadDelay = 2.5f;

    engine::Ref<engine::Transform> targetTran;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::Transform>> marks;
    engine::Ref<engine::Transform> playerMark;
    std::vector<engine::Ref<ViewDisplay>> viewDisplays;
    std::vector<engine::Ref<ViewItemDisplay>> viewItemDisplays;
    engine::Ref<engine::GameObject> EffectGO;
    engine::Ref<engine::Transform> yingZi;
    MoveType moveType = MoveType::Move;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<ScaleController> scaleController;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::vector<std::string> sceneNames;
    std::shared_ptr<engine::AudioClip> BGMusic;
    bool autoOpenAllLevel = true;
    engine::Ref<engine::ParticleSystem> liZi;
    std::string soundName;
    bool LevelBtnIsClicked = false;
    std::string levelName;
    float scaleValue = 1.2f;  // not read

    void LevelBtnClick(int index);
    void LoadData();
    void ToLevel();
    void AllLevelUnlock();
    void ClearPassedLevel();

    static void Reflect(engine::TypeBuilder<MapSceneTemplate>& t);

protected:
    void Start() override;

private:
    void Listen(engine::Button* button, int index);
    void PlaceMarkerFade(int index);
};
