// The goods of the supermarket: the 92 names every good of a shelf carries as its object name, their
// selling and purchase prices, and the record of a bought good (a name and how many of it).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names in their fixed order (0 to 91).
#define SUPERMARKET_GOODS(X)                                                                                      \
    X(香蕉) X(菠萝) X(葡萄) X(苹果) X(榴莲) X(西瓜) X(桃) X(梨) X(草莓)                                                \
    X(糖果1) X(糖果2) X(糖果3) X(糖果4) X(糖果5) X(糖果6) X(糖果7) X(糖果8) X(糖果9)                                   \
    X(yinliao1) X(yinliao2) X(yinliao3) X(yinliao4) X(yinliao5) X(yinliao6) X(yinliao7) X(yinliao8) X(yinliao9)  \
    X(yinliao10) X(yinliao11) X(yinliao12)                                                                        \
    X(黄瓜) X(青菜) X(辣椒) X(菜花) X(菠菜) X(白菜) X(西兰花) X(胡萝卜) X(大蒜)                                         \
    X(纸巾小) X(电池) X(笔) X(创可贴) X(湿巾小) X(纸巾大) X(湿巾) X(指甲钳) X(挂饰)                                       \
    X(辣椒粉) X(碗) X(勺子) X(叉子) X(盐) X(胡椒) X(平底锅) X(蕃茄酱) X(糖) X(芥末酱) X(菜刀) X(盘子)                       \
    X(洗面奶) X(牙刷) X(毛巾) X(刷子) X(卷纸) X(杯子) X(沐浴液) X(洗发露) X(盆) X(牙膏) X(护肤霜) X(沐浴球)                   \
    X(耳机小) X(手机膜) X(U盘) X(鼠标) X(手机壳) X(数据线) X(充电线) X(耳机) X(充电宝)                                    \
    X(披萨) X(薯条) X(冰淇凌) X(牛排) X(盒装牛排) X(鸡米花) X(鱼肉) X(鸡腿) X(蓝冰糕) X(黄冰糕) X(鸡)

// Selling prices by goods name: every good sells for 2.
struct ConstPrice {
#define SUPERMARKET_PRICE(n) static constexpr int n = 2;
    SUPERMARKET_GOODS(SUPERMARKET_PRICE)
#undef SUPERMARKET_PRICE
};

// Purchase prices by goods name: every good is bought in for 1.
struct ConstPurchasePrice {
#define SUPERMARKET_PURCHASE(n) static constexpr int n = 1;
    SUPERMARKET_GOODS(SUPERMARKET_PURCHASE)
#undef SUPERMARKET_PURCHASE
};

struct ShoppingItemInfo {
    enum class ShoppingItemName {
#define SUPERMARKET_ENUM(n) n,
        SUPERMARKET_GOODS(SUPERMARKET_ENUM)
#undef SUPERMARKET_ENUM
    };
    static constexpr int kNameCount = 92;

    std::string itemName;
    int num = 0;

    // The value of a goods name; nothing for a text that names no good.
    static std::optional<ShoppingItemName> NameOf(std::string_view itemName);
    static const char* TextOf(ShoppingItemName name);
    // The selling (2) and purchase (1) price of a good; an unknown name logs one line and costs 0.
    static int GetPrice(const std::string& itemName);
    static int GetPurchasePrice(const std::string& itemName);
};
