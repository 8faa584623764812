// The customer-service panel: hides the banner while it is open.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "ui/views/ViewItemDisplay.h"

// Background and content are shown and hidden as a pair. The buttons are optional, since Show and
// Hide are also registered by name.
class CustomerServiceCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(CustomerServiceCtrl, engine::Behaviour)
public:
    // Unset references are skipped, so a panel can do without either part.
    engine::Ref<ViewItemDisplay> bgView;
    engine::Ref<ViewItemDisplay> contentView;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Button> closeBtn;

    void Show();
    void Hide();
    static void Reflect(engine::TypeBuilder<CustomerServiceCtrl>& t);

protected:
    void Start() override;
};
