#include "ui/scenes/SceneChangeCtrl.h"

#include "foundation/GameComponent.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/scenes/MySceneLoader.h"

GAME_COMPONENT_TYPE(SceneChangeCtrl);

void SceneChangeCtrl::ToMap() {
    MySuperInvoke::KillAll();
    MySceneLoader::LoadScene("Map");
}

void SceneChangeCtrl::ToStart() {
    MySuperInvoke::KillAll();
    MySceneLoader::LoadScene("Start");
}
