/*
 * Cancels the MySuperInvoke calls, then hands the target scene to MySceneLoader, which cancels the
 * engine's delayed calls.
 */
#include "ui/scenes/SceneChangeCtrl.h"

#include "foundation/timing/MySuperInvoke.h"
#include "ui/scenes/MySceneLoader.h"

void SceneChangeCtrl::ToMap() {
    MySuperInvoke::KillAll();
    MySceneLoader::LoadScene("Map");
}

void SceneChangeCtrl::ToStart() {
    MySuperInvoke::KillAll();
    MySceneLoader::LoadScene("Start");
}
