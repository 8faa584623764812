#include "ui/particles/ParticleManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/objects/DestroyByTime.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "foundation/ui/MyUGUI.h"

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void GiveLifetime(engine::GameObject* copy) {
    copy->GetOrAddComponent<DestroyByTime>()->time = ParticleManager::kEffectLifetime;
}
}  // namespace

void ParticleManager::Awake() {
    if (!canvas) canvas = GetComponentInParent<engine::Canvas>();
}

engine::Transform* ParticleManager::DefaultParent(engine::Transform* parentTran) const {
    if (parentTran) return parentTran;
    engine::Canvas* c = canvas.Get();
    return c ? c->transform() : nullptr;
}

engine::GameObject* ParticleManager::GetPrefab(const std::string& path) const { return engine::Resources::Load(path); }

engine::GameObject* ParticleManager::ShowParticleWithPrefab(engine::Vector3 position, engine::GameObject* prefab,
                                                            engine::Transform* parentTran, bool standardization) {
    if (!prefab) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prefab, DefaultParent(parentTran));
    copy->transform()->SetPosition(position);
    if (standardization) copy->transform()->SetLocalScale({1, 1, 1});
    GiveLifetime(copy);
    copy->SetActive(true);
    copy->GetOrAddComponent<engine::ParticleSystem>()->Play();
    return copy;
}

engine::GameObject* ParticleManager::Show(engine::Vector3 position, const std::string& name,
                                          engine::Transform* parentTran, bool standardization) {
    const std::string wanted = Lower(name);
    std::vector<engine::GameObject*> templates;
    for (const std::string& path : particlePathArray)
        if (engine::GameObject* t = GetPrefab(path)) templates.push_back(t);
    auto first = [&](auto matches) -> engine::GameObject* {
        for (engine::GameObject* t : templates)
            if (matches(Lower(t->name))) return t;
        return nullptr;
    };
    engine::GameObject* found = first([&](const std::string& n) { return n == wanted; });
    if (!found) found = first([&](const std::string& n) { return n.find(wanted) != std::string::npos; });
    if (!found && wanted == "smallsuccess")
        found = first([](const std::string& n) { return n.find("star") != std::string::npos; });
    if (!found) {
        engine::Log::Info("don't have particle :" + name);
        return nullptr;
    }
    return ShowParticleWithPrefab(position, found, parentTran, standardization);
}

engine::GameObject* ParticleManager::Show(engine::Vector3 position, int index, engine::Transform* parentTran) {
    if (index < 0 || index >= static_cast<int>(particlePathArray.size())) {
        engine::Log::Error("OutOfRange");
        return nullptr;
    }
    const std::string& path = particlePathArray[static_cast<size_t>(index)];
    engine::GameObject* prefab = GetPrefab(path);
    if (!prefab) {
        engine::Log::Info("ParticleManager: particle path \"" + path + "\" loads nothing");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(prefab, DefaultParent(parentTran));
    copy->transform()->SetPosition(position);
    GiveLifetime(copy);
    return copy;
}

engine::GameObject* ParticleManager::Burst(const std::vector<std::string> ParticleManager::*list, const char* kind,
                                           engine::Vector3 position) {
    ParticleManager* manager = Instance();
    const std::vector<std::string>& paths = manager->*list;
    if (paths.empty()) {
        engine::Log::Info(std::string("ParticleManager: no ") + kind + " burst in the list");
        return nullptr;
    }
    const std::string path = ArrayTools::GetRandomItem(paths);
    engine::GameObject* prefab = manager->GetPrefab(path);
    if (!prefab) {
        engine::Log::Info(std::string("ParticleManager: ") + kind + " burst \"" + path + "\" loads nothing");
        return nullptr;
    }
    return manager->ShowParticleWithPrefab(position, prefab);
}

engine::GameObject* ParticleManager::SmallSuccess(engine::Vector3 position) {
    return Burst(&ParticleManager::SmallSuccessPathArray, "SmallSuccess", position);
}

engine::GameObject* ParticleManager::SmallSuccess(engine::GameObject* obj) {
    return obj ? SmallSuccess(obj->transform()->position()) : nullptr;
}

engine::GameObject* ParticleManager::SmallSuccess(engine::Transform* tran) {
    return tran ? SmallSuccess(tran->position()) : nullptr;
}

engine::GameObject* ParticleManager::SmallSuccess(engine::Transform* tran, bool withSound, bool withDisplay) {
    if (!tran) return nullptr;
    engine::GameObject* copy = SmallSuccess(tran);
    if (withSound) MyPlaySound::SmallSuccess();
    MyUGUI::Fade(tran, withDisplay, 0.5f);
    return copy;
}

engine::GameObject* ParticleManager::Success(engine::Vector3 position) {
    return Burst(&ParticleManager::SuccessPathArray, "Success", position);
}

engine::GameObject* ParticleManager::Success(engine::Transform* tran) {
    return tran ? Success(tran->position()) : nullptr;
}

engine::GameObject* ParticleManager::Success(engine::GameObject* obj) {
    return obj ? Success(obj->transform()->position()) : nullptr;
}

engine::GameObject* ParticleManager::Success() { return Success(Instance()->transform()->position()); }

engine::GameObject* ParticleManager::BigSuccess() {
    return Burst(&ParticleManager::BigSuccessPathArray, "BigSuccess", Instance()->transform()->position());
}

void ParticleManager::Play(engine::ParticleSystem* liZi) {
    if (!liZi) {
        engine::Log::Error("缺失粒子");
        return;
    }
    liZi->gameObject()->SetActive(true);
    liZi->Play();
}

void ParticleManager::Play(engine::ParticleSystem* liZi, float durationTime) {
    Play(liZi);
    if (!liZi) return;
    MySuperInvoke::Run(durationTime, engine::Action<>::Owned(liZi, [liZi] { liZi->Stop(); }));
}

void ParticleManager::CopyName() {
    auto copy = [](std::vector<engine::Ref<engine::GameObject>>& templates, std::vector<std::string>& paths) {
        if (paths.size() < templates.size()) {
            paths.clear();
            for (const auto& t : templates) paths.push_back(t ? t->name : std::string());
        }
        templates.clear();
    };
    copy(particleArray, particlePathArray);
    copy(SmallSuccessArray, SmallSuccessPathArray);
    copy(SuccessArray, SuccessPathArray);
    copy(BigSuccessArray, BigSuccessPathArray);
}

void ParticleManager::Reflect(engine::TypeBuilder<ParticleManager>& t) {
    t.Method("Test", &ParticleManager::Test).Method("CopyName", &ParticleManager::CopyName);
}
