// What a scene load hands to the game: the scene's identity and an asynchronous load's progress.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Engine;

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool IsDone() const { return done_; }
    bool allowSceneActivation = true;
    std::function<void()> completed;

private:
    friend class Engine;
    float progress_ = 0;
    bool done_ = false;
    int sceneIndex = -1;
    int framesLeft = 0;
};

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool IsValid() const { return buildIndex >= 0; }
};

}  // namespace engine
