#include "ui/particles/PL_RandomRotate.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
void PL_RandomRotate::NewTarget() { rotTarget = engine::Random::rotationUniform(); }

void PL_RandomRotate::Start() {
    NewTarget();
    if (rotateEverySecond > 0)
        InvokeRepeating("NewTarget", rotateEverySecond, rotateEverySecond);
    else
        engine::Log::Warning("PL_RandomRotate: rotateEverySecond must be above 0; the target stays");
}

void PL_RandomRotate::Update() {
    transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), rotTarget, engine::Time::deltaTime()));
}
