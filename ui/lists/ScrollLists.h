// List widgets on the engine's scroll rectangles.
//
// ScrollRectTable: horizontally paged pages (ScrollRectTableItem, each a scroll rectangle of its
// own) under one content node; buttons and swipes turn pages (MoveLeft goes to the next page,
// MoveRight to the previous one), the content slides to the page over 0.25 s, dots mark the page.
// A swipe is a page's own elastic pull: once its content is pulled past the screen width / 8
// (integer pixels, compared with canvas units) the page asks its table to turn and ignores swipes for
// 1 s. A table without pages, or Init without a dot template, logs one line and does nothing.
//
// SampleScrollView: a vertical list whose entries are wrapped in fixed-size "ButtonPack" cells and
// a timed scroll to the top. SampleScrollView2: a list of existing cells with a minimum height,
// padding, timed scrolls to either end (a duration of 0 jumps to the end) and a top and a bottom
// button shown only where they can move the list. Without a scrollbar the scrolls log one line and
// do nothing. Its UpdateItemHeight sizes the dress-up cells (those carrying a DressUpDataItem). Both switch their scroll rectangle back on when the primary pointer button is released
// (a drag-out handler may have switched it off).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/messages/MyMessage.h"
#include "ui/display/DisplayComponents.h"

namespace engine {
class Button;
class Image;
class Scrollbar;
class Sprite;
}  // namespace engine
class ViewItemDisplay;
class ScrollRectTableItem;

class ScrollRectTable : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollRectTable, engine::Behaviour)
public:
    ScrollRectTable() = default;
    ScrollRectTable(const ScrollRectTable&) = default;

    static constexpr float kMoveTime = 0.25f;

    engine::Ref<engine::RectTransform> content;
    std::vector<engine::Ref<ScrollRectTableItem>> items;
    int currentIndex = 0;
    int itemWidth = -1;
    engine::Ref<engine::RectTransform> indexMarkParent;
    std::vector<engine::Ref<engine::Image>> indexImgs;
    engine::Ref<engine::GameObject> indexPrefab;
    std::shared_ptr<engine::Sprite> lightImg;
    std::shared_ptr<engine::Sprite> darkImg;
    bool canDragMove = true;
    bool lockFirstPage = false;
    engine::Ref<ViewItemDisplay> zhuoZiView;
    std::vector<int> showZhuoZiIndexs;
    MyMessage changeIndexMsg;
    IntEvent changeIndexEvent;
    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;

    void Init();
    void MoveLeft();
    void MoveRight();
    void MoveTo();
    void ChangeIndex();
    void IndexUpdate();
    void ShowAllItem();
    void ShowAllItemStandBy();
    void EditorInit() {}

    int PageCount() const { return static_cast<int>(items.size()); }

    static void Reflect(engine::TypeBuilder<ScrollRectTable>& t);

protected:
    void Start() override;

private:
    bool HasPages(const char* what);
    float PagePitch() const;
    engine::RectTransform* Page(int index) const;
    void SetInput(bool on);
    engine::Tween move_;
};

class ScrollRectTableItem : public engine::ScrollRect {
    ENGINE_COMPONENT(ScrollRectTableItem, engine::ScrollRect)
public:
    ScrollRectTableItem() = default;
    ScrollRectTableItem(const ScrollRectTableItem&) = default;

    static constexpr float kMoveBlockTime = 1;

    engine::Ref<ScrollRectTable> scrollRectTable;
    engine::Event<> moveStartEvent;
    bool isMoving = false;

    void SaveValue(engine::Vector2 value);
    void DragCheck();
    void MoveRight();
    void MoveLeft();
    void MoveStart();
    void MoveEnd() { isMoving = false; }

    static void Reflect(engine::TypeBuilder<ScrollRectTableItem>& t);

protected:
    void Start() override;

private:
    engine::Vector2 value_;
};

class SampleScrollView : public engine::Behaviour {
    ENGINE_COMPONENT(SampleScrollView, engine::Behaviour)
public:
    SampleScrollView() = default;
    SampleScrollView(const SampleScrollView&) = default;

    engine::Ref<engine::Transform> dataParent;
    float btnWidth = 0;
    float btnHeight = 70;
    float startTime = engine::Mathf::MinValue;
    float duration = 0.5f;

    engine::Transform* content();
    void Init();
    void InitWithData(const std::vector<engine::Transform*>& items);
    void ToBottom();
    void ToTop();

    static void Reflect(engine::TypeBuilder<SampleScrollView>& t);

protected:
    void Awake() override;
    void Start() override { Init(); }
    void Update() override;

private:
    engine::Transform* Wrap(engine::Transform* item);
    engine::Scrollbar* Bar();
    engine::Ref<engine::Transform> content_;
    bool timedRunning_ = false;
};

class SampleScrollView2 : public engine::Behaviour {
    ENGINE_COMPONENT(SampleScrollView2, engine::Behaviour)
public:
    SampleScrollView2() = default;
    SampleScrollView2(const SampleScrollView2&) = default;

    static constexpr float kTopButtonLimit = 0.95f;
    static constexpr float kBottomButtonLimit = 0.05f;

    bool autoHeight = false;
    float btnHeightMin = 70;
    float padding = 0;
    float startValue = 0;
    float endValue = 0;
    engine::Ref<engine::Button> moveTopBtn;
    engine::Ref<engine::Button> moveBottomBtn;
    float startTime = engine::Mathf::MinValue;
    float Down2TopDuration = 0.5f;

    engine::Transform* content();
    engine::ScrollRect* scrollRect();
    engine::Scrollbar* scrollbar();

    void Show();
    void Hide();
    void ToBottom();
    void ToTop();
    void MoveToBottom();
    void MoveToTop();
    void ToCenter(float value);
    void AddPadding();
    bool UpdateItemHeight();

    static void Reflect(engine::TypeBuilder<SampleScrollView2>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void StartScroll(float from, float to);
    void SetValue(float value);
    engine::Ref<engine::Transform> content_;
    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Ref<engine::Scrollbar> scrollbar_;
    bool warnedNoBar_ = false;
    bool timedRunning_ = false;
};

// A marker on list cells.
class SampleScrollViewButton : public engine::Behaviour {
    ENGINE_COMPONENT(SampleScrollViewButton, engine::Behaviour)
public:
    SampleScrollViewButton() = default;
    SampleScrollViewButton(const SampleScrollViewButton&) = default;
};
