// The finish rules of a dress-up screen, each listening to the screen's change event:
//  - DressUpFinishCheck (on the screen's object): changes of the listed types count (each type once
//    with oneTypeOneTime); at changeCount the finish button shows.
//  - DressUpFinishCheck2 (on a DressUpSystemCreate2's object): every change of a listed type counts;
//    from changeCount on each one asks for the finish button.
//  - DressUpFinishBtn (on the finish button): every change counts; at the third its own view shows,
//    once; its click finishes the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class DressUpScreen;

class DressUpFinishCheck : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpFinishCheck, engine::Behaviour)
public:
    DressUpFinishCheck() = default;
    DressUpFinishCheck(const DressUpFinishCheck&) = default;

    int changeCount = 3;
    std::vector<std::string> targetTypeNames;
    bool oneTypeOneTime = true;
    int count = 0;

    void OnChange(std::string type, std::string item);

protected:
    void Start() override;
};

class DressUpFinishCheck2 : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpFinishCheck2, engine::Behaviour)
public:
    DressUpFinishCheck2() = default;
    DressUpFinishCheck2(const DressUpFinishCheck2&) = default;

    int changeCount = 3;
    std::vector<std::string> targetTypeNames;
    int count = 0;

    void OnChange(std::string type, std::string item);

protected:
    void Start() override;
};

class DressUpFinishBtn : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpFinishBtn, engine::Behaviour)
public:
    DressUpFinishBtn() = default;
    DressUpFinishBtn(const DressUpFinishBtn&) = default;

    int count = 0;
    bool isShow = false;

    void OnChange(std::string type, std::string item);
    void Finish();

protected:
    void Start() override;

private:
    engine::Ref<DressUpScreen> screen_;
};
