// Ties a pixel-count reveal (ImageChange2 on `imageTran`) to two step sequences: Play starts the
// sequence on `startUI`; the reveal's finish raises `finEvent`, logs "ImageChangeManager.Finish" and
// moves on the sequences on `startUI` and then on `dragTool`, once per finish of the reveal.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class ImageChangeManager : public engine::Behaviour {
    ENGINE_COMPONENT(ImageChangeManager, engine::Behaviour)
public:
    ImageChangeManager() = default;
    ImageChangeManager(const ImageChangeManager&) = default;

    engine::Ref<engine::Transform> imageTran;  // carries the ImageChange2
    engine::Ref<engine::Transform> startUI;    // carries a UIInteractiveManager
    engine::Ref<engine::Transform> dragTool;   // carries a UIInteractiveManager
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<ImageChangeManager>& t);

protected:
    void Start() override;
};
