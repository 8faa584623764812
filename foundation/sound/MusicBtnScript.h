// The music on/off button: 0.5 s (scaled) after its object first becomes active, Init makes each
// click of `btn` play "dianji", flip the background-music package's music switch and show the
// matching picture on the button's image (`openSprite` while the music is on, `closeSprite` while
// it is off). The switch is kept by the package in the preference store.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/io/Texture.h"
#include "engine/ui/Button.h"

class MusicBtnScript : public engine::Behaviour {
    ENGINE_COMPONENT(MusicBtnScript, engine::Behaviour)
public:
    MusicBtnScript() = default;
    MusicBtnScript(const MusicBtnScript&) = default;

    engine::Ref<engine::Button> btn;
    std::shared_ptr<engine::Sprite> openSprite;   // shown while the music is on
    std::shared_ptr<engine::Sprite> closeSprite;  // shown while the music is off

    // Adds the click listener to `btn`, then DisplayUpdate. An empty `btn` is logged and skipped.
    void Init();
    // Shows the picture of the music switch on the image of `btn`'s object.
    void DisplayUpdate();
    // Set the package's music or sound switch; the picture is left as it is. The sound switch does
    // not silence the sound groups played through MyPlaySound.
    void ToggleBGMusic(bool flag);
    void ToggleSoundFx(bool flag);

    static void Reflect(engine::TypeBuilder<MusicBtnScript>& t);

protected:
    void Awake() override;

private:
    void OnClick();
};
