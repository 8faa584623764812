// The domestic privacy text view: fetches the policy from the domestic server when it opens and shows
// it as plain text in a scroll area. Opened from the consent screen's link, from YinSiViewOpenBtn and
// from its own optional button; its close button switches `displayView` off.
#pragma once

#include "engine/core/Event.h"
#include "foundation/Singleton.h"
#include "services/apps/HttpPostAndGet.h"
#include "services/privacy/PolicyTextLayout.h"

class YinSiZhengCe_GuoNeiView : public Singleton<YinSiZhengCe_GuoNeiView>, public PolicyTextFields {
    ENGINE_COMPONENT(YinSiZhengCe_GuoNeiView, Singleton<YinSiZhengCe_GuoNeiView>)
public:
    YinSiZhengCe_GuoNeiView() = default;
    YinSiZhengCe_GuoNeiView(const YinSiZhengCe_GuoNeiView& o)
        : Singleton<YinSiZhengCe_GuoNeiView>(o), PolicyTextFields(o), displayView(o.displayView), outPos(o.outPos),
          centerPos(o.centerPos), finEvent(o.finEvent) {}

    // The view of the loaded scenes, or null (logged): never made where the scene has none.
    static YinSiZhengCe_GuoNeiView* Find();

    engine::Ref<engine::GameObject> displayView;
    engine::Ref<engine::GameObject> outPos;
    engine::Ref<engine::GameObject> centerPos;
    engine::Event<> finEvent;

    void Show();
    void GetData();
    void ShowItem(const std::string& html);
    void Finish() { finEvent.Invoke(); }
    void Close();

    static void Reflect(engine::TypeBuilder<YinSiZhengCe_GuoNeiView>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine Fetch();
    engine::Coroutine FitLater();
    HttpReplyPtr reply_;
    engine::CoroutineHandle fetch_;
};
