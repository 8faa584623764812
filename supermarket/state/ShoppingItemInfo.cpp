/*
 * Turns goods names into enum values and prices. The three tables expand from the same goods list
 * as the enum, so one index fits them all.
 */
#include "supermarket/state/ShoppingItemInfo.h"

#include <array>

#include "engine/core/Log.h"

namespace {
// kNameCount must follow the list: with more names this does not compile, with fewer the array
// ends in null pointers, which NameOf cannot compare.
constexpr std::array<const char*, ShoppingItemInfo::kNameCount> kNames = {
#define SUPERMARKET_TEXT(n) #n,
    SUPERMARKET_GOODS(SUPERMARKET_TEXT)
#undef SUPERMARKET_TEXT
};
constexpr std::array<int, ShoppingItemInfo::kNameCount> kPrices = {
#define SUPERMARKET_PRICE_OF(n) ConstPrice::n,
    SUPERMARKET_GOODS(SUPERMARKET_PRICE_OF)
#undef SUPERMARKET_PRICE_OF
};
constexpr std::array<int, ShoppingItemInfo::kNameCount> kPurchasePrices = {
#define SUPERMARKET_PURCHASE_OF(n) ConstPurchasePrice::n,
    SUPERMARKET_GOODS(SUPERMARKET_PURCHASE_OF)
#undef SUPERMARKET_PURCHASE_OF
};

int PriceIn(const std::array<int, ShoppingItemInfo::kNameCount>& prices, const std::string& itemName) {
    std::optional<ShoppingItemInfo::ShoppingItemName> name = ShoppingItemInfo::NameOf(itemName);
    if (!name) {
        engine::Log::Warning("ShoppingItemInfo: unknown goods name \"" + itemName + "\"; price 0");
        return 0;
    }
    // The enum value is the index: "糖果1" is the tenth name, so it reads entry 9, which is 2 in the
    // selling table.
    return prices[static_cast<size_t>(*name)];
}
}  // namespace

std::optional<ShoppingItemInfo::ShoppingItemName> ShoppingItemInfo::NameOf(std::string_view itemName) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (itemName == kNames[i]) return static_cast<ShoppingItemName>(i);
    return std::nullopt;
}

// There is no range check, so the value must be a real enumerator, 0 to 91.
const char* ShoppingItemInfo::TextOf(ShoppingItemName name) { return kNames[static_cast<size_t>(name)]; }

int ShoppingItemInfo::GetPrice(const std::string& itemName) { return PriceIn(kPrices, itemName); }

int ShoppingItemInfo::GetPurchasePrice(const std::string& itemName) { return PriceIn(kPurchasePrices, itemName); }
