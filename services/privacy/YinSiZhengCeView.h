// The overseas privacy text view, shown and hidden by the ViewItemDisplay beside it: opening it reports
// "Protocol", posts the player's country under the publisher brand's path and shows the cleaned text.
// Its close button hides it 0.25 s later and asks for the banner 0.5 s after that.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/io/WebRequest.h"
#include "services/privacy/PolicyTextLayout.h"

class YinSiZhengCeView : public engine::Behaviour, public PolicyTextFields {
    ENGINE_COMPONENT(YinSiZhengCeView, engine::Behaviour)
public:
    YinSiZhengCeView() = default;
    YinSiZhengCeView(const YinSiZhengCeView& o) : engine::Behaviour(o), PolicyTextFields(o) {}

    void Show();
    void GetData();
    void ShowItem(const std::string& replyText);
    void Close();

    static void Reflect(engine::TypeBuilder<YinSiZhengCeView>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine Fetch();
    engine::Coroutine FitLater();
    std::shared_ptr<engine::WebRequest> request_;
    engine::CoroutineHandle fetch_;
};

// A button that opens the domestic privacy text view.
class YinSiViewOpenBtn : public engine::Behaviour {
    ENGINE_COMPONENT(YinSiViewOpenBtn, engine::Behaviour)
public:
    YinSiViewOpenBtn() = default;
    YinSiViewOpenBtn(const YinSiViewOpenBtn&) = default;

    engine::Event<> finEvent;
    void Play() {}
    void Finish() { finEvent.Invoke(); }
    void Open();

    static void Reflect(engine::TypeBuilder<YinSiViewOpenBtn>& t) {
        t.Method("Play", &YinSiViewOpenBtn::Play).Method("Finish", &YinSiViewOpenBtn::Finish);
    }

protected:
    void Start() override;
};
