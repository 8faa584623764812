/*
 * Builds two arrow chains as resource templates, a straight row and a closed ring. Both builders
 * start from Chain, which makes a root and an inner container, fill the container with arrows and
 * give it to an ArrowOrbitBtn on the root. The arrows share one sprite drawn in code, and their
 * child order is the order along the path.
 */
#include "content/ArrowOrbitTemplates.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Texture.h"
#include "engine/ui/Image.h"
#include "interaction/arrows/ArrowOrbitBtn.h"

namespace content {

namespace {
constexpr float kArrowSize = 110;
constexpr int kRowArrows = 5;
constexpr float kRowSpacing = 150;
constexpr int kRingArrows = 8;
constexpr float kRingRadius = 220;

// A chevron pointing right, white on transparent, shared by every arrow.
std::shared_ptr<engine::Sprite> Chevron() {
    static std::shared_ptr<engine::Sprite> sprite = [] {
        constexpr int n = 16;
        auto texture = std::make_shared<engine::Texture2D>(n, n, engine::Color32{0, 0, 0, 0});
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Rows count outwards from the two middle ones, which mirrors the shape. Rows 7
                // and 8 give 0 and fill x 8 to 13; rows 0 and 15 give 7 and fill x 1 to 6.
                const int fromMiddle = y < n / 2 ? n / 2 - 1 - y : y - n / 2;
                const int tip = n - 3 - fromMiddle;  // the chevron's outer edge in this row
                if (x <= tip && x >= tip - 5) texture->SetPixel32(x, y, {255, 255, 255, 255});
            }
        texture->Apply();
        return engine::Sprite::Create(texture, {0, 0, n, n});
    }();
    return sprite;
}

engine::GameObject* Arrow(engine::Transform* parent, int index, engine::Vector2 at, float degrees) {
    engine::GameObject* g = engine::GameObject::CreateUI("Arrow" + std::to_string(index), parent);
    auto* rect = static_cast<engine::RectTransform*>(g->transform());
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({kArrowSize, kArrowSize});
    g->transform()->SetLocalEulerAngles({0, 0, degrees});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(Chevron());
    image->SetColor({1.0f, 0.55f, 0.2f, 1});
    return g;
}

// Returns the root and hands the container back through arrows, so the container holds nothing but
// arrows.
engine::GameObject* Chain(const char* name, engine::GameObject*& arrows) {
    engine::GameObject* g = engine::GameObject::CreateUI(name);
    static_cast<engine::RectTransform*>(g->transform())->SetSizeDelta({800, 500});
    arrows = engine::GameObject::CreateUI("Arrows", g->transform());
    return g;
}

engine::GameObject* BuildRow() {
    engine::GameObject* arrows = nullptr;
    engine::GameObject* g = Chain("ArrowOrbitBtn", arrows);
    // Centres the row on 0: five arrows stand at x = -300, -150, 0, 150 and 300.
    for (int i = 0; i < kRowArrows; ++i) Arrow(arrows->transform(), i, {(i - (kRowArrows - 1) / 2.0f) * kRowSpacing, 0}, 0);
    g->AddComponent<ArrowOrbitBtn>()->btnParent = arrows->transform();
    return g;
}

engine::GameObject* BuildRing() {
    engine::GameObject* arrows = nullptr;
    engine::GameObject* g = Chain("ArrowOrbitRoundBtn", arrows);
    // Arrow 0 stands at -90 degrees, the point (0, -220), unrotated and so pointing right. Arrow 2
    // stands at 0 degrees, the point (220, 0), turned by 90 to point up.
    for (int i = 0; i < kRingArrows; ++i) {
        // From the bottom, counter-clockwise; each arrow points along the way.
        const float at = -90 + 360.0f * i / kRingArrows;
        const float r = at * engine::Mathf::Deg2Rad;
        Arrow(arrows->transform(), i, {std::cos(r) * kRingRadius, std::sin(r) * kRingRadius}, at + 90);
    }
    g->AddComponent<ArrowOrbitBtn>()->btnParent = arrows->transform();
    return g;
}
}  // namespace

void RegisterArrowOrbitTemplates() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterResource("ArrowOrbitBtn", BuildRow);
    e.RegisterResource("ArrowOrbitRoundBtn", BuildRing);
}

}  // namespace content
