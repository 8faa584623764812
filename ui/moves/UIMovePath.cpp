#include "ui/moves/UIMovePath.h"

#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"

void UIMovePath::Reflect(engine::TypeBuilder<UIMovePath>& t) {
    t.Method("Init", &UIMovePath::Init)
        .Method("Move", static_cast<void (UIMovePath::*)()>(&UIMovePath::Move))
        .Method("LoopMoveTest", &UIMovePath::LoopMoveTest)
        .Method("MoveNext", &UIMovePath::MoveNext)
        .Method("Stop", &UIMovePath::Stop);
}

void UIMovePath::Awake() { Init(); }

void UIMovePath::Start() {
    if (autoStart) MySuperInvoke::Run(autoStartDelayTime, engine::Action<>::Method(this, static_cast<void (UIMovePath::*)()>(&UIMovePath::Move)));
}

std::vector<float> UIMovePath::SpreadByLength(const std::vector<float>& lengths, float total, size_t firstShared) {
    float sum = std::accumulate(lengths.begin(), lengths.end(), 0.0f);
    std::vector<float> times(lengths.size(), 0.0f);
    if (sum > 0) {
        float speed = sum / total;
        for (size_t i = 0; i < lengths.size(); ++i) times[i] = total > 0 ? lengths[i] / speed : 0.0f;
    } else if (lengths.size() > firstShared) {
        // Every point in one place: the legs that take time share it equally.
        float share = total / static_cast<float>(lengths.size() - firstShared);
        for (size_t i = firstShared; i < lengths.size(); ++i) times[i] = share;
    }
    return times;
}

void UIMovePath::Init() {
    if (!moveTran) moveTran = transform();
    defaultLookAt = transform()->localEulerAngles();
    isDefaultLookAtRight = isLookAtRight;
    if (isEndWithStartPos && !posArray.empty()) posArray.push_back(posArray.front());
    if (UniformSpeed && !posArray.empty()) {
        float total = TotalTime();
        std::vector<float> lengths(posArray.size(), 0.0f);
        for (size_t i = 1; i < posArray.size(); ++i)
            if (posArray[i - 1] && posArray[i])
                lengths[i] = engine::Vector3::Distance(posArray[i - 1]->position(), posArray[i]->position());
        // The first leg takes no time: the mover jumps onto the first point.
        timeArray = SpreadByLength(lengths, total, 1);
    }
}

void UIMovePath::Move() {
    if (ending_ > 0 && posArray.empty()) {
        // Restarted from its own end with nothing to move along: stop here instead of ending again.
        engine::Log::Warning("UIMovePath: no points to move along (" + gameObject()->name + ")");
        return;
    }
    if (!UniformSpeed && timeArray.size() < posArray.size()) {
        engine::Log::Error("UIMovePath: timeArray has " + std::to_string(timeArray.size()) + " entries for " +
                           std::to_string(posArray.size()) + " points (" + gameObject()->name + ")");
        return;
    }
    index = 0;
    roundIndex = 0;
    engine::Transform* mover = moveTran.Get();
    if (isMoveToStartPos && UniformSpeed && !posArray.empty() && mover) {
        float total = TotalTime();
        std::vector<float> lengths(posArray.size(), 0.0f);
        if (posArray[0]) lengths[0] = engine::Vector3::Distance(mover->position(), posArray[0]->position());
        for (size_t i = 1; i < posArray.size(); ++i)
            if (posArray[i - 1] && posArray[i])
                lengths[i] = engine::Vector3::Distance(posArray[i - 1]->position(), posArray[i]->position());
        timeArray = SpreadByLength(lengths, total, 0);
    }
    MoveNext();
}

void UIMovePath::Move(int rounds) {
    loopRound = rounds;
    Move();
}

void UIMovePath::LoopMoveTest() {
    loopRound = -1;
    Move();
}

void UIMovePath::MoveNext() {
    if (posArray.empty()) {
        EndPath();
        return;
    }
    if (index >= static_cast<int>(posArray.size())) {
        if (loopRound >= 0 && roundIndex >= loopRound) {
            EndPath();
            return;
        }
        if (loopRound >= 0) ++roundIndex;
        index = 0;
    }
    engine::Transform* mover = moveTran.Get();
    engine::Transform* point = posArray[index].Get();
    if (!mover || !point) {
        engine::Log::Error("UIMovePath: the mover or point " + std::to_string(index) + " is gone; the path stops");
        return;
    }
    float duration = index < static_cast<int>(timeArray.size()) ? timeArray[index] : 0.0f;
    engine::Vector3 target = point->position();

    engine::Ref<UIMovePath> self(this);
    auto next = [self] {
        if (UIMovePath* p = self.Get()) p->MoveNext();
    };
    if (changeTranParent) {
        mover->SetParent(point, true);
        engine::Tweens::LocalMove(mover, engine::Vector3::zero(), duration).SetEase(engine::Ease::Linear).OnComplete(next);
    } else {
        engine::Tweens::Move(mover, target, duration).SetEase(engine::Ease::Linear).OnComplete(next);
    }
    ++index;

    if (changeLocalAngleWithParent) {
        if (engine::Transform* parent = mover->parent())
            engine::Tweens::RotateQuaternion(mover, parent->rotation(), duration);
        return;
    }
    if (changeLookAt) {
        float x = mover->position().x;
        bool toRight = target.x >= x;
        if (toRight != isLookAtRight) {
            rotateTweener.Complete();
            isLookAtRight = !isLookAtRight;
            // Half a turn about the vertical axis: the local angles plus (0, 180, 0).
            engine::Quaternion from = mover->localRotation();
            engine::Ref<engine::Transform> node(mover);
            rotateTweener = engine::Tweens::To(
                mover, [] { return 0.0f; },
                [node, from](float a) {
                    if (engine::Transform* n = node.Get())
                        n->SetLocalRotation(engine::Quaternion::AngleAxis(a, engine::Vector3::up()) * from);
                },
                180.0f, 0.2f);
        }
    }
}

void UIMovePath::EndPath() {
    if (changeLookAt && isEndWithDefaultLookAt) {
        if (engine::Transform* mover = moveTran.Get())
            engine::Tweens::LocalRotateQuaternion(mover, engine::Quaternion::Euler(defaultLookAt), 0.2f);
        isLookAtRight = isDefaultLookAtRight;
    }
    ++ending_;
    engine::Ref<UIMovePath> self(this);
    finMsg.SendMessage();
    if (self) finEvent.Invoke();
    if (self) --ending_;
}

void UIMovePath::Stop() {
    if (engine::Transform* mover = moveTran.Get()) engine::Tweens::Kill(mover);
}

engine::Vector3 UIMovePath::GetFirstPos() const {
    if (posArray.empty() || !posArray[0]) return engine::Vector3::zero();
    return posArray[0]->position();
}

float UIMovePath::TotalTime() const { return std::accumulate(timeArray.begin(), timeArray.end(), 0.0f); }
