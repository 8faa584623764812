// The confirmation of a shelf upgrade: shows the shelf's picture and the price; commit (interactable
// while the diamonds are at least the price) raises `successEvent`, then `finEvent`, closes the dialog
// and charges the diamonds. Its object carries the backdrop's ViewItemDisplay.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ViewItemDisplay;

class LvUpCheckView : public Singleton<LvUpCheckView> {
    ENGINE_COMPONENT(LvUpCheckView, Singleton<LvUpCheckView>)
public:
    LvUpCheckView() = default;
    LvUpCheckView(const LvUpCheckView&) = default;

    static constexpr float kContentDelay = 0.15f;

    engine::Ref<ViewItemDisplay> contentView;
    std::vector<engine::Ref<engine::Transform>> lvUpItemArray;  // named by goods-type key
    int price = 0;
    engine::Ref<engine::Text> priceTxt;
    engine::Event<> successEvent;
    engine::Ref<engine::Button> commitBtn;
    engine::Ref<engine::Button> closeBtn;
    std::string itemName;
    engine::Event<> finEvent;

    void BtnInit();
    void Show(const std::string& key, int price);
    void Hide();
    void Finish();

    static void Reflect(engine::TypeBuilder<LvUpCheckView>& t);

protected:
    void Awake() override { BtnInit(); }
};
