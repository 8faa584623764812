/*
 * Keeps the station table and its lookups. Rows hold pointers to members rather than objects, so
 * the same row works with whichever manager, customer display or hall instance the caller applies
 * it to. The lookups return pointers into this constant table, which stay valid for the whole run
 * and are not to be freed.
 */
#include "supermarket/state/Stations.h"

#include <array>

#include "supermarket/hall/CustomerDisplayCtrl.h"
#include "supermarket/hall/SupermarketDisplayCtrl.h"
#include "supermarket/state/SupermarketGameManager.h"

namespace {
using M = SupermarketGameManager;
using C = CustomerDisplayCtrl;
using H = SupermarketDisplayCtrl;

// The first ten rows must stand at the position of their dirtIndex, since ByDirtIndex uses it
// directly as the array index; rows with -1 come after them. Fields are filled by position, and
// the four button fields share one type, so swapping two of them still compiles. Check a member
// pointer for null before applying it: shouYinTai, for instance, has no art or restock button.
const std::array<StationRow, 13> kStations = {{
    {"shouYinTai", 0, &M::isDaSaoShouYinTai, nullptr, nullptr, "", "收银台", &C::shouYinTai, nullptr,
     &H::shouYinTaiQingJieBtn, nullptr, nullptr, nullptr},
    {"yinLiao", 1, &M::isDaSaoYinLiao, &M::isBuHuoYinLiao, &M::LvYinLiao, "LvYinLiao", "饮料冰箱", &C::yinLiao,
     &H::yinLiaoArray, &H::yinLiaoQingJieBtn, &H::yinLiaoBuHuoBtn, &H::yinLiaoGouMaiBtn, &H::yinLiaoLvUpBtn},
    {"ShuiGuo", 2, &M::isDaSaoShuiGuo, &M::isBuHuoShuiGuo, &M::LvShuiGuo, "LvShuiGuo", "水果", &C::shuiGuo,
     &H::shuiGuoArray, &H::shuiGuoQingJieBtn, &H::shuiGuoBuHuoBtn, &H::shuiGuoGouMaiBtn, &H::shuiGuoLvUpBtn},
    {"ShuCai", 3, &M::isDaSaoShuCai, &M::isBuHuoShuCai, &M::LvShuCai, "LvShuCai", "蔬菜", &C::ShuCai, &H::shuCaiArray,
     &H::shuCaiQingJieBtn, &H::shuCaiBuHuoBtn, &H::shuCaiGouMaiBtn, &H::shuCaiLvUpBtn},
    {"chengZhongTai", 4, &M::isDaSaoChengZhong, nullptr, nullptr, "", "称重", &C::chengZhongTai, nullptr,
     &H::chengZhongTaiQingJieBtn, nullptr, nullptr, nullptr},
    {"TiaoLiao", 5, &M::isDaSaoTiaoLiao, &M::isBuHuoTiaoLiao, &M::LvTiaoLiao, "LvTiaoLiao", "调料", &C::TiaoLiao,
     &H::TiaoLiaoArray, &H::tiaoLiaoQingJieBtn, &H::tiaoLiaoBuHuoBtn, &H::tiaoLiaoGouMaiBtn, &H::tiaoLiaoLvUpBtn},
    {"RiYongPin", 6, &M::isDaSaoRiYong, &M::isBuHuoRiYong, &M::LvRiYongPin, "LvRiYongPin", "日用品", &C::RiYongPin,
     &H::RiYongPinArray, &H::riYongPinQingJieBtn, &H::riYongPinBuHuoBtn, &H::riYongPinGouMaiBtn, &H::riYongPinLvUpBtn},
    {"BingGui", 7, &M::isDaSaoBingGui, &M::isBuHuoBingGui, &M::LvBingGui, "LvBingGui", "冰柜", &C::BingGui,
     &H::bingGuiArray, &H::bingGuiQingJieBtn, &H::bingGuiBuHuoBtn, &H::bingGuiGouMaiBtn, &H::bingGuiLvUpBtn},
    {"qingJieGongJu", 8, &M::isDaSaoQingJieGongJu, nullptr, nullptr, "", "", nullptr, nullptr, &H::qingJieGongJuBtn,
     nullptr, nullptr, nullptr},
    {"gouWuLan", 9, &M::isDaSaoGouWuLan, nullptr, nullptr, "", "", nullptr, nullptr, &H::gouWuLanBtn, nullptr, nullptr,
     nullptr},
    {"tangGuo", -1, nullptr, &M::isBuHuoTangGuo, &M::LvTangGuo, "LvTangGuo", "糖果架", &C::tangGuo, &H::tangGuoArray,
     nullptr, &H::tangGuoBuHuoBtn, &H::tangGuoGouMaiBtn, &H::tangGuoLvUpBtn},
    {"XiaoShangPin", -1, nullptr, &M::isBuHuoXiaoShangPin, &M::LvXiaoShangPin, "LvXiaoShangPin", "小商品",
     &C::XiaoShangPin, &H::xiaoShangPinArray, nullptr, &H::xiaoShangPinBuHuoBtn, &H::xiaoShangPinGouMaiBtn,
     &H::xiaoShangPinLvUpBtn},
    {"DianZi", -1, nullptr, &M::isBuHuoDianZi, &M::LvDianZi, "LvDianZi", "电子产品", &C::DianZi, &H::dianZiArray, nullptr,
     &H::dianZiBuHuoBtn, &H::dianZiGouMaiBtn, &H::dianZiLvUpBtn},
}};
}  // namespace

namespace stations {

std::span<const StationRow> All() { return kStations; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Equal lengths are what allow the loop to index b with a's positions.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are shifted, so 'S' (83) becomes 's' (115); other bytes, such as those of
        // Chinese text, must match exactly whatever the locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// "shuCai" gives nullptr in an exact search but the "ShuCai" row when case is ignored. No two keys
// differ only in case, so the first match is the only one.
const StationRow* Find(std::string_view key, bool ignoreCase) {
    for (const StationRow& row : kStations)
        if (ignoreCase ? EqualsIgnoreCase(row.key, key) : key == row.key) return &row;
    return nullptr;
}

// The range test comes before the cast, as -1 would turn into a huge index. Index 10 gives nullptr
// although a row stands there, because tangGuo is never dirty.
const StationRow* ByDirtIndex(int index) { return index >= 0 && index < 10 ? &kStations[static_cast<size_t>(index)] : nullptr; }

}  // namespace stations
