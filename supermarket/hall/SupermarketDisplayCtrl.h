// The supermarket hall: the nine shelves in the art of their levels, the upgrade, cleaning and
// restocking button groups, the customer's buy, weigh and pay buttons, the open-shop button, the
// customer count, the day banner and the day summary. `Play` is the day's dispatcher: it reads the
// phase and the customer's next action from the kept state and sets the screen up for it. It starts
// the station scenes and the two cleaning games played inside the hall.
//
// The summary's `zongJieNextBtn` begins the next day: phase -1 and a fresh hall (the scene restarted).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ViewItemDisplay;
class LanZiZhengLiGame;
class QingJieGongJuGame;

class SupermarketDisplayCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(SupermarketDisplayCtrl, engine::Behaviour)
public:
    enum class BtnPackEnum { ShengJi = 0, QingJie = 1, BuHuo = 2 };

    SupermarketDisplayCtrl() = default;
    SupermarketDisplayCtrl(const SupermarketDisplayCtrl&) = default;

    static constexpr float kBtnInterval = 0.2f;
    static constexpr float kLeaveWait = 2.0f;

    static inline engine::Ref<SupermarketDisplayCtrl> Instance;

    using Btn = engine::Ref<engine::Button>;
    using Nodes = std::vector<engine::Ref<engine::Transform>>;

    engine::Ref<engine::GameObject> btnPack;
    engine::Ref<ViewItemDisplay> renShuView;
    engine::Ref<engine::Text> renShuTxt;
    Btn lvUpBtn;
    Btn huanZhuangBtn;
    engine::Ref<engine::GameObject> shengJiBtnPack;
    Btn shengJiPackShowBtn;
    Btn tangGuoLvUpBtn, yinLiaoLvUpBtn, shuiGuoLvUpBtn, shuCaiLvUpBtn, tiaoLiaoLvUpBtn, riYongPinLvUpBtn, bingGuiLvUpBtn,
        xiaoShangPinLvUpBtn, dianZiLvUpBtn;
    Nodes yinLiaoArray, shuiGuoArray, shuCaiArray, TiaoLiaoArray, RiYongPinArray, bingGuiArray, tangGuoArray,
        xiaoShangPinArray, dianZiArray;
    engine::Ref<engine::GameObject> qingJieBtnPack;
    Btn yinLiaoQingJieBtn, shuiGuoQingJieBtn, shuCaiQingJieBtn, tiaoLiaoQingJieBtn, riYongPinQingJieBtn, bingGuiQingJieBtn,
        shouYinTaiQingJieBtn, chengZhongTaiQingJieBtn;
    Btn gouWuLanBtn;
    engine::Ref<LanZiZhengLiGame> lanZiZhengLiGame;
    Btn qingJieGongJuBtn;
    std::vector<engine::Ref<engine::GameObject>> laJiArray;
    engine::Ref<QingJieGongJuGame> qingJieGongJuGame;
    engine::Ref<engine::GameObject> buHuoBtnPack;
    Btn tangGuoBuHuoBtn, yinLiaoBuHuoBtn, shuiGuoBuHuoBtn, shuCaiBuHuoBtn, tiaoLiaoBuHuoBtn, riYongPinBuHuoBtn, bingGuiBuHuoBtn,
        xiaoShangPinBuHuoBtn, dianZiBuHuoBtn;
    engine::Ref<engine::GameObject> gouMaiBtnPack;
    Btn tangGuoGouMaiBtn, yinLiaoGouMaiBtn, shuiGuoGouMaiBtn, shuCaiGouMaiBtn, tiaoLiaoGouMaiBtn, riYongPinGouMaiBtn,
        bingGuiGouMaiBtn, xiaoShangPinGouMaiBtn, dianZiGouMaiBtn;
    Btn chengZhongBtn, fuZhangBtn;
    engine::Ref<ViewItemDisplay> xiangFaKuangView;
    Btn yunYingBtn;
    engine::Ref<ViewItemDisplay> offView;
    engine::Ref<ViewItemDisplay> tianShuView;
    engine::Ref<engine::Text> tianShuTxt;
    engine::Ref<ViewItemDisplay> zongJieView;
    engine::Ref<engine::Text> zongJieRenShuTxt, zongJieHuaFeiTxt, zongJieZhuanQianTxt;
    Btn zongJieNextBtn;  // the summary's way to the next day
    Btn kuCunBtn;
    std::vector<engine::Ref<engine::Transform>> showBtnList;
    engine::Event<> finEvent;

    void Play();
    void UpdateAllBtn();
    void UpdateLvBtns();
    void UpdateLvBtn(engine::Button* button, int level, int price1, int price2, int price3);
    void UpdateQingJieBtns();
    void ChangeItemDisplay(engine::Button* button, bool flag);
    void UpdateBuHuoBtns();
    void BtnPackChange(BtnPackEnum pack);
    void ShowLvUpView();
    void UpdateRenShuTxt();
    void ShowBuyBtn(const std::string& key);
    void HideBuyBtn();
    bool Part1FinishCheck() const;
    void ChangeItem(const Nodes& array, int index, bool withEffect);
    void DisplayUpdate();
    void YinLiaoUpdate(int index, bool withEffect) { ChangeItem(yinLiaoArray, index, withEffect); }
    void TangGuoUpdate(int index, bool withEffect) { ChangeItem(tangGuoArray, index, withEffect); }
    void ShuiGuoUpdate(int index, bool withEffect) { ChangeItem(shuiGuoArray, index, withEffect); }
    void ShuCaiUpdate(int index, bool withEffect) { ChangeItem(shuCaiArray, index, withEffect); }
    void TiaoLiaoUpdate(int index, bool withEffect) { ChangeItem(TiaoLiaoArray, index, withEffect); }
    void RiYongPinUpdate(int index, bool withEffect) { ChangeItem(RiYongPinArray, index, withEffect); }
    void BingGuiUpdate(int index, bool withEffect) { ChangeItem(bingGuiArray, index, withEffect); }
    void XiaoShangPinUpdate(int index, bool withEffect) { ChangeItem(xiaoShangPinArray, index, withEffect); }
    void DianZiUpdate(int index, bool withEffect) { ChangeItem(dianZiArray, index, withEffect); }
    void ChildGameStart();
    void ChildGameEnd();
    void GouWuLanGameStart();
    void GouWuLanGameInit();
    void GouWuLanGameOver();
    void QingJieGongJuGameOver();
    void OpenShop();
    void NextDay();
    void AddGolds100();
    void TestPart2Start();
    void CustomerClear();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<SupermarketDisplayCtrl>& t);

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

private:
    void Dispatch(int restarts);
    void AfterCustomerLeft();
};
