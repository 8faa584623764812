/*
 * Builds the veggie wrap as four steps under one root: making the dough, rolling it, baking it,
 * then filling, rolling up and cutting. Each builder creates a step node, adds its game component,
 * fills that component's fields with the objects it will drive, and returns it for BuildWrapRecipe
 * to store in the recipe. Looks that belong to a later moment are already built in place but start
 * invisible, so play only has to fade or pop them in. Position constants are shared by the objects
 * that must line up, and a target is created before the item that aims at it.
 */
#include "content/RecipesWrap.h"

#include <string>

#include "content/PlaceSceneParts.h"
#include "content/RecipeParts.h"
#include "content/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/boards/ItemFinish.h"
#include "interaction/boards/RepeatedlyDragItemToChange_withGuide.h"
#include "interaction/boards/StepFinish.h"
#include "interaction/boxes/Item2BoxAnim.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemContinuousAnim.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "interaction/follow/FollowMouse.h"
#include "minigames/mix/MixGame.h"
#include "minigames/mix/MixStarItem.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiJuanAnim.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanGanMianGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanHuoMianGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanJuanBingGame.h"
#include "progress/restaurant/wrap/Lv3ShuCaiJuanLaoBingGame.h"
#include "ui/display/DisplayComponents.h"
#include "ui/items/ItemDisplayAnim.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

using namespace place;
using namespace recipe;

namespace {


// A drag item laid once onto `spot`, hidden once it is there.
DragItemTrigger1Time* LaidOnce(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                               engine::Color32 colour, const std::string& text, engine::Transform* spot, bool withView) {
    // The same spot is used twice, as the ingredient's target and as the one-time trigger's
    // position; the two must agree or the item would be drawn to one place and checked against
    // another.
    DragItem* item = Ingredient(name, parent, at, size, colour, text, spot, withView);
    auto* drop = item->gameObject()->AddComponent<DragItemTrigger1Time>();
    drop->triggerPos = spot;
    drop->IsHideWhenFinish = true;
    // Returns the one-time trigger rather than the drag item, because that is what the step games
    // keep; the drag item sits on the same object.
    return drop;
}

// A picture that pops in when shown (ItemDisplayAnim), invisible until then.
ItemDisplayAnim* PopIn(engine::GameObject* g) {
    auto* pop = g->AddComponent<ItemDisplayAnim>();
    // This sound is among the groups listed in RegisterWrapSounds; a new name here needs an entry
    // there too.
    pop->soundName = "小成功";
    return pop;
}

// The bowl and the stirring points are both placed from this position, so the bowl can be moved by
// changing it alone.
constexpr engine::Vector2 kBowlAt{300, -40};

// Mixing the dough: three ingredients into the bowl, the stirring, the dough ball onto the board.
Lv3ShuCaiJuanHuoMianGame* Dough(engine::Transform* root) {
    engine::GameObject* s = Step("HuoMian", root, "Veggie wrap: make the dough", {255, 248, 232, 255});
    auto* game = s->AddComponent<Lv3ShuCaiJuanHuoMianGame>();
    engine::GameObject* bowl = Sign("Bowl", s->transform(), kBowlAt, {560, 320}, {230, 220, 200, 255}, "", 0);
    // The name hangs just under the bowl, whose lower edge is at -160 while the label spans -220
    // to -160, leaving the inside free for the ingredient pictures.
    Label("BowlName", bowl->transform(), {0, -190}, {400, 60}, "Bowl", 40);
    game->wan = View(bowl, DisplayAnimType::Scale);
    game->wan->HideAtStart = false;

    // One ingredient. Its two positions use different origins: home is in the step's coordinates,
    // in is in the bowl's. The flour's in of (-150, 60) therefore lies at (150, 20) in the step.
    struct Part {
        const char* name;
        const char* text;
        engine::Color32 colour;
        engine::Vector2 home, in;
    };
    const Part parts[3] = {
        {"Flour", "Flour", {250, 250, 245, 255}, {-750, 250}, {-150, 60}},
        {"Water", "Water", {150, 200, 250, 255}, {-750, 40}, {0, 60}},
        {"Oil", "Oil", {250, 220, 90, 255}, {-750, -170}, {150, 60}},
    };
    DragItem* items[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Part& p = parts[i];
        engine::GameObject* spot = Marker(std::string(p.name) + "Spot", bowl->transform(), p.in)->gameObject();
        // Box has to come first, since the next statement takes the Item2BoxAnim off the spot and
        // uses it at once.
        Box(spot);
        // The ingredient's picture in the bowl waits at the spot with zero alpha, and the box
        // animation is told to display it; the dragged item and this picture are separate objects.
        spot->GetComponent<Item2BoxAnim>()->displayItem =
            Faded(Sign(std::string(p.name) + "InBowl", bowl->transform(), p.in, {130, 90}, p.colour, p.text, 28), 0)->transform();
        items[i] = Ingredient(p.name, s->transform(), p.home, {200, 150}, p.colour, p.text, spot->transform(), true);
    }
    // These fields follow the order of the parts array, so reordering the array means changing the
    // indices here.
    game->mianFen = items[0];
    game->shui = items[1];
    game->you = items[2];

    // The stirring: three stars around the bowl, reached with the spoon; the mixture shows as it goes.
    engine::GameObject* mixture = Sign("Mixture", bowl->transform(), {0, -60}, {400, 110}, {240, 220, 170, 255}, "Dough mix", 32);
    mixture->AddComponent<SinglePicGradientDisplay>();
    MyUGUI::FadeImmediate(mixture, 0);
    // The points are given to the step, not to the bowl, so the bowl's position is added: (140,
    // -40), (300, 40), (460, -40) and (300, -120).
    MixGame* mix = Stirring(s->transform(),
                            {{kBowlAt.x - 160, kBowlAt.y}, {kBowlAt.x, kBowlAt.y + 80}, {kBowlAt.x + 160, kBowlAt.y}, {kBowlAt.x, kBowlAt.y - 80}},
                            3, mixture);
    game->mixGame = mix;

    // The dough ball, lifted out of the bowl onto the board, where the dough shows and settles.
    engine::GameObject* board = Sign("Board", s->transform(), {-300, -330}, {520, 240}, {220, 180, 130, 255}, "", 0);
    Label("BoardName", board->transform(), {0, -95}, {400, 40}, "Board", 30);
    engine::Transform* boardSpot = Marker("BoardSpot", board->transform(), {0, 0});
    // The ball starts inside the bowl, as its child, at (300, 0) in step coordinates, and its
    // target is the board's centre at (-300, -330). It hides on arrival, and the separate picture
    // below takes over.
    game->mianTuan = LaidOnce("DoughBall", bowl->transform(), {0, 40}, {180, 140}, {245, 230, 190, 255}, "Dough", boardSpot, true);
    game->mianTuanDisplay = PopIn(Sign("DoughOnBoard", board->transform(), {140, 50}, {220, 150}, {245, 230, 190, 255}, "Dough", 34));
    return game;
}

// Rolling: the pin rubbed over the dough until it lies flat, the shared bar filling.
Lv3ShuCaiJuanGanMianGame* Rolling(engine::Transform* root) {
    engine::GameObject* s = Step("GanMian", root, "Veggie wrap: roll the dough flat", {250, 244, 230, 255});
    auto* game = s->AddComponent<Lv3ShuCaiJuanGanMianGame>();
    Sign("Board", s->transform(), {150, -100}, {1000, 480}, {220, 180, 130, 255}, "", 0);
    engine::GameObject* dough = Sign("Dough", s->transform(), {150, -100}, {260, 180}, {245, 230, 190, 255}, "Dough", 40);
    // Shares the small dough's centre, so as it fades in the dough seems to spread outwards from
    // 260 by 180 to 700 by 320.
    engine::GameObject* flat = Faded(Sign("FlatDough", s->transform(), {150, -100}, {700, 320}, {250, 238, 205, 255}, "Flat dough", 44), 0);
    auto* rubbed = dough->AddComponent<DragItemContinuousAnim>();
    rubbed->durationTime = 1.5f;
    // The rubbing progress is used directly as the flat dough's alpha: 0.4 shows it at 40 percent,
    // and the clamp turns 1.2 into fully visible. The object given to Owned is the same one the
    // lambda captures.
    rubbed->valueChangeEvent.AddPersistentListener(engine::Action<float>::Owned(
        flat, [flat](float value) { MyUGUI::FadeImmediate(flat, engine::Mathf::Clamp01(value)); }));

    // The pin has a marker of its own as parent, so its resting place is local (0, 0) and the
    // marker alone decides where that is in the step.
    engine::GameObject* pin = Pressable("RollingPin", Marker("RollingPinHome", s->transform(), {-700, 200}), {0, 0}, {380, 90},
                                        {190, 140, 90, 255}, "Rolling pin", 34);
    auto* trigger = pin->AddComponent<ItemActionTrigger>();
    trigger->is1Time1Target = false;
    trigger->distance = 250;
    // The target is the small dough, because that object carries the DragItemContinuousAnim; the
    // flat dough is only a picture driven by its event.
    trigger->targetTrans = {dough->transform()};
    game->dragItem = pin->AddComponent<DragItem>();
    game->dragItemGuide = Sign("PinHint", s->transform(), {-700, 300}, {360, 70}, {255, 240, 140, 255}, "Roll the dough!", 34)->transform();
    return game;
}

// Places the pan and gives the flip chain its x, so the arrows stay centred over the pan.
constexpr engine::Vector2 kPanAt{250, -60};

// Baking: the sheet laid in the pan, steamed, flipped along the chain, steamed again.
Lv3ShuCaiJuanLaoBingGame* Baking(engine::Transform* root) {
    engine::GameObject* s = Step("LaoBing", root, "Veggie wrap: bake the pancake and flip it", {255, 240, 225, 255});
    auto* game = s->AddComponent<Lv3ShuCaiJuanLaoBingGame>();
    engine::GameObject* pan = Sign("Pan", s->transform(), kPanAt, {600, 380}, {70, 70, 80, 255}, "", 0);
    Label("PanName", pan->transform(), {0, -220}, {400, 50}, "Pan", 40);
    engine::Transform* panSpot = Marker("PanSpot", pan->transform(), {0, 0});
    game->dragItem = LaidOnce("DoughSheet", s->transform(), {-650, -60}, {320, 200}, {250, 238, 205, 255}, "Dough sheet", panSpot, false);

    // The pancake is two nested empty nodes: the outer one carries the pop-in and the inner one is
    // the slot to rotate, so the two movements work on different transforms and do not overwrite
    // each other.
    engine::GameObject* pancake = engine::GameObject::CreateUI("Pancake", pan->transform());
    Rect(pancake)->SetSizeDelta({460, 280});
    game->mianBingInGuo = PopIn(pancake);
    engine::GameObject* turner = engine::GameObject::CreateUI("Turner", pancake->transform());
    Rect(turner)->SetSizeDelta({460, 280});
    game->rotateSlot = turner->transform();
    // Both sides lie in the turner at the same place and size, so they turn as one; the raw side
    // is seen first and the baked side waits at zero alpha.
    game->sheng = Sign("RawSide", turner->transform(), {0, 0}, {460, 280}, {250, 238, 205, 255}, "Raw side", 44)->transform();
    game->shu = Faded(Sign("BakedSide", turner->transform(), {0, 0}, {460, 280}, {220, 160, 80, 255}, "Baked side", 44), 0)->transform();
    // The steam is a child of the pan, not of the pancake, so flipping the pancake does not turn
    // it.
    game->zhengQiLiZi = engine::GameObject::CreateUI("Steam", pan->transform())->AddComponent<engine::ParticleSystem>();
    // Ends up at (250, 300), above the pan's top edge at 130.
    game->arrowOrbitBtn = ArrowRow("FlipChain", s->transform(), {kPanAt.x, 300});
    return game;
}

// Everything about the wrap is placed from this point: its three looks, the cut line, the cutting
// node, the knife's chain, and the x of the rolling chains.
constexpr engine::Vector2 kWrapAt{150, -100};

// Filling, rolling up and cutting: lettuce onto three spots of the pancake, two chains rolling it up,
// the knife along the dotted line.
Lv3ShuCaiJuanJuanBingGame* Filling(engine::Transform* root) {
    engine::GameObject* s = Step("JuanBing", root, "Veggie wrap: fill it, roll it up and cut it", {245, 250, 235, 255});
    auto* game = s->AddComponent<Lv3ShuCaiJuanJuanBingGame>();
    // The first of three looks on one centre: flat at 760 by 340, half rolled at 520 by 260,
    // rolled at 760 by 150. Only the flat one is visible at the start.
    engine::GameObject* flatWrap = Sign("FlatWrap", s->transform(), kWrapAt, {760, 340}, {220, 160, 80, 255}, "", 0);
    game->item1 = flatWrap->transform();
    game->item2 = Faded(Sign("HalfRolled", s->transform(), kWrapAt, {520, 260}, {220, 160, 80, 255}, "Half rolled", 44), 0)->transform();
    game->item3 = Faded(Sign("RolledWrap", s->transform(), kWrapAt, {760, 150}, {210, 150, 70, 255}, "Rolled wrap", 44), 0)->transform();

    // The filling: the lettuce carried over the three spots, each showing its filling when touched.
    engine::GameObject* fillingView = engine::GameObject::CreateUI("FillingView", s->transform());
    FillParent(fillingView);
    game->uiView = View(fillingView, DisplayAnimType::Fade);
    engine::GameObject* boardObject = engine::GameObject::CreateUI("FillingGame", s->transform());
    auto* board = boardObject->AddComponent<RepeatedlyDragItemToChange_withGuide>();
    boardObject->AddComponent<StepFinish>();
    // The lettuce hangs on the filling view while the spots hang on the flat wrap. The view can
    // thus fade without touching the spots, and the spots follow whatever happens to the wrap.
    engine::Transform* items = Marker("FillingItems", fillingView->transform(), {0, 0});
    engine::Transform* spots = Marker("FillingSpots", flatWrap->transform(), {0, 0});
    // The board is given two parent nodes instead of lists; the lettuce is put under the first and
    // the three spots under the second, so anything else parented there would join them.
    board->DragItemParent = items;
    board->TargetParent = spots;
    engine::GameObject* lettuce = Pressable("Lettuce", items, {-700, -100}, {220, 160}, {120, 200, 90, 255}, "Lettuce", 36);
    auto* sequence = lettuce->AddComponent<UIInteractiveManager>();
    sequence->AutoPlayFirst = false;
    sequence->ShakeWhenDisable2 = false;
    auto* follow = engine::GameObject::CreateUI("FollowLettuce", lettuce->transform())->AddComponent<FollowMouse>();
    // The follower sits on a child of the lettuce, so it has to be pointed back at the lettuce
    // itself.
    follow->InteractiveItem = lettuce;
    follow->followStartType = FollowStartType::ClickStart;
    follow->NotCancel = true;
    follow->isTriggerCheck = true;
    follow->isShowGuide = false;
    // The spots lie at x -220, 0 and 220 from the wrap's centre. The outer edges reach 305 on
    // either side, inside the wrap's half width of 380.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* spot = Sign("Filling" + std::to_string(i + 1), spots, {-220.0f + 220.0f * static_cast<float>(i), 0}, {170, 150},
                                        {120, 200, 90, 255}, "Lettuce", 30);
        // The collider has the picture's size, so the area that reacts is the patch the player
        // sees.
        spot->AddComponent<engine::BoxCollider2D>()->SetSize({170, 150});
        spot->AddComponent<ItemFinish>();
        // These are the only pop-ins in the recipe with AutoParticle turned off.
        PopIn(spot)->AutoParticle = false;
    }
    game->repeatedlyDragItemToChange = board;

    // Both chains stand at the same point, (150, 230), above the flat wrap's top edge at 70, and
    // reach the game as separate fields for the two rolling moves.
    game->arrowOrbitBtn1 = ArrowRow("RollChain1", s->transform(), {kWrapAt.x, 230});
    game->arrowOrbitBtn2 = ArrowRow("RollChain2", s->transform(), {kWrapAt.x, 230});

    // The cut: the dotted line across the rolled wrap, the knife on its chain along it.
    game->xuXian = Faded(Sign("CutLine", s->transform(), kWrapAt, {24, 300}, {200, 40, 40, 255}, "", 0), 0)->transform();
    engine::GameObject* cutNode = engine::GameObject::CreateUI("WrapCut", s->transform());
    // With the node on the wrap's centre, all positions below are offsets from that centre.
    Rect(cutNode)->SetAnchoredPosition(kWrapAt);
    auto* cut = cutNode->AddComponent<Lv3QieShuCaiJuanAnim>();
    // Reads back the rolled wrap stored in item3 earlier, so this must stay after that assignment.
    cut->hideItem = game->item3.Get();
    cut->displayItem = Faded(Sign("WrapCutLook", cutNode->transform(), {0, 0}, {800, 150}, {210, 150, 70, 255}, "Cut in two", 44), 0)->transform();
    // The cut travels 200 downwards, from 260 to 60 above the wrap's centre, and the moving slot
    // starts at the same height as this marker.
    cut->startPos = Marker("Top", cutNode->transform(), {0, 260});
    cut->endPos = Marker("Bottom", cutNode->transform(), {0, 60});
    cut->moveSlot = Marker("MoveSlot", cutNode->transform(), {0, 260});
    // Being a child of the moving slot, this one is carried along with it.
    cut->slot = Marker("Slot", cut->moveSlot.Get(), {0, 0});
    game->qieShuCaiJuanAnim = cut;

    DragItemWithArrowBtn* tool = Knife("Knife", s->transform(), {-700, -330});
    // The same knife is used in two ways: the cutting animation gets its transform here, and the
    // game gets the tool itself as dao.
    cut->dragItem = tool->transform();
    engine::GameObject* chainNode = engine::GameObject::CreateUI("KnifeChain", s->transform());
    Rect(chainNode)->SetAnchoredPosition(kWrapAt);
    engine::Transform* arrows = Marker("Arrows", chainNode->transform(), {0, 0});
    // The arrows stand at 150, 0 and -150 on the wrap's centre line, so the first and last sit on
    // the two ends of the 300-high cut line.
    for (int a = 0; a < 3; ++a)
        Pressable("Arrow" + std::to_string(a), arrows, {0, 150.0f - 150.0f * static_cast<float>(a)}, {110, 110}, {255, 140, 50, 255}, "v", 60);
    auto* chain = chainNode->AddComponent<ArrowOrbitBtn>();
    chain->btnParent = arrows;
    // Ties the knife to this chain.
    tool->btn = chain;
    game->dao = tool;
    return game;
}

}  // namespace

// BuildWrapRecipe does not call this, so the sounds are registered separately from building the
// recipe.
void RegisterWrapSounds() { RegisterSoundGroups({"拿物品", "shua", "4气球碰撞", "蒸汽Loop", "箭头音效", "切", "小成功", "huanyifu"}); }

engine::GameObject* BuildWrapRecipe(const char* name) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    FillParent(root);
    auto* recipe = root->AddComponent<Lv3ShuCaiJuanGame>();
    // The four games are stored in playing order, and their step nodes are created under the root
    // in that order too.
    recipe->game1 = Dough(root->transform());
    recipe->game2 = Rolling(root->transform());
    recipe->game3 = Baking(root->transform());
    recipe->game4 = Filling(root->transform());
    SharedProgressBar(root->transform(), {0, 380}, DisplayAnimType::Fade, true);
    Hints(root->transform());
    return root;
}

}  // namespace content
