// The notice shown when a rewarded video is asked for and none is ready. Its first button closes it.
#pragma once

#include "foundation/Singleton.h"

class MissRewardView : public Singleton<MissRewardView> {
    ENGINE_COMPONENT(MissRewardView, Singleton<MissRewardView>)
public:
    MissRewardView() = default;
    MissRewardView(const MissRewardView&) = default;

    void Show();
    void Hide();
    void HideImmediately();

    static void Reflect(engine::TypeBuilder<MissRewardView>& t);

protected:
    void Start() override;
};
