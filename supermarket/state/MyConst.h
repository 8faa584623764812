// The supermarket's fixed texts and prices: the station keys, the upgrade prices of the shelves (in
// diamonds: level 2 costs 10, level 3 costs 20) and the nine goods-type keys in their order.
#pragma once

#include <array>

// Holds compile-time constants only: the key texts by which stations are looked up, a price pair
// for each goods type, and the list of goods-type keys for loops. The texts must stay identical to
// the keys in the station table, because stations::Find compares case by default.
struct MyConst {
    static constexpr const char* shouYinTaiKey = "shouYinTai";
    static constexpr const char* chengZhongTaiKey = "chengZhongTai";
    static constexpr const char* qingJieGongJuKey = "qingJieGongJu";
    static constexpr const char* gouWuLanKey = "gouWuLan";
    static constexpr const char* tangGuoKey = "tangGuo";
    static constexpr const char* yinLiaoKey = "yinLiao";
    // The text starts with a capital although the constant's name does not; an exact lookup of
    // "shuiGuo" finds no row.
    static constexpr const char* shuiGuoKey = "ShuiGuo";
    static constexpr const char* ShuCaiKey = "ShuCai";
    static constexpr const char* TiaoLiaoKey = "TiaoLiao";
    static constexpr const char* RiYongPinKey = "RiYongPin";
    static constexpr const char* BingGuiKey = "BingGui";
    static constexpr const char* XiaoShangPinKey = "XiaoShangPin";
    static constexpr const char* DianZiKey = "DianZi";

    static constexpr int tangGuoLv2GC = 10, tangGuoLv3GC = 20;
    static constexpr int yinLiaoLv2GC = 10, yinLiaoLv3GC = 20;
    static constexpr int shuiGuoLv2GC = 10, shuiGuoLv3GC = 20;
    static constexpr int ShuCaiLv2GC = 10, ShuCaiLv3GC = 20;
    static constexpr int TiaoLiaoLv2GC = 10, TiaoLiaoLv3GC = 20;
    static constexpr int RiYongPinLv2GC = 10, RiYongPinLv3GC = 20;
    static constexpr int BingGuiLv2GC = 10, BingGuiLv3GC = 20;
    static constexpr int XiaoShangPinLv2GC = 10, XiaoShangPinLv3GC = 20;
    static constexpr int DianZiLv2GC = 10, DianZiLv3GC = 20;

    // Positions here are not dirt indexes: TiaoLiao is at 4 but has dirt index 5, and tangGuo at 0
    // is never dirty.
    static constexpr std::array<const char*, 9> allShangPinTypeNameArray = {
        tangGuoKey, yinLiaoKey, shuiGuoKey, ShuCaiKey, TiaoLiaoKey, RiYongPinKey, BingGuiKey, XiaoShangPinKey, DianZiKey};
};
