#include <gtest/gtest.h>

#include <iostream>

#include "engine/core/Log.h"

#include "tests/supermarket/DayPlayer.h"

using namespace engine;

// A whole day played in code, once with each of the ten stations dirty: cleaned, the shop opened,
// every customer shops at each wished shelf, weighs when due, pays and leaves; the summary counts the
// customers, the day's spending and the earnings, two coins a good sold.
TEST(SupermarketDay, EveryDirtyStationCleansAndEveryCustomerPaysAndLeaves) {
    for (int dirt = 0; dirt < 10; ++dirt) {
        DayPlayer day;
        ASSERT_TRUE(day.OpenHall());
        SupermarketGameManager* m = day.M();
        ASSERT_EQ(m->currentPartIndex, 0);
        for (int i = 0; i < 10; ++i) m->*(stations::ByDirtIndex(i)->dirty) = i == dirt;
        SupermarketFixture::Find<SupermarketDisplayCtrl>("SupermarketDisplayCtrl")->Play();
        EXPECT_FALSE(SupermarketFixture::Find<engine::Button>("Open")->interactable()) << dirt;
        ASSERT_TRUE(day.CleanDirty()) << stations::ByDirtIndex(dirt)->key;
        EXPECT_FALSE(m->*(stations::ByDirtIndex(dirt)->dirty));
        ASSERT_TRUE(day.PressWhenReady("Open")) << dirt;
        EXPECT_EQ(m->currentPartIndex, 2);
        const int purse = m->goldCoin;
        const bool served = day.Customers();
        if (!served)
            for (const LogLine& l : Log::Lines()) std::cerr << l.frame << " " << l.text << "\n";
        ASSERT_TRUE(served) << dirt;
        ASSERT_TRUE(day.StepUntil([&] { return SupermarketFixture::TextOf("ZongJieZhuanQian") != ""; }, 5));
        EXPECT_EQ(SupermarketFixture::TextOf("ZongJieRenShu"), "X " + std::to_string(m->customersNumMax));
        EXPECT_EQ(SupermarketFixture::TextOf("ZongJieHuaFei"), "- 0");
        EXPECT_EQ(SupermarketFixture::TextOf("ZongJieZhuanQian"), "+ " + std::to_string(2 * day.goodsSold));
        EXPECT_GT(day.goodsSold, 0);
        EXPECT_EQ(m->goldCoin, purse + 2 * day.goodsSold);
        EXPECT_EQ(PlayerPrefs::GetInt("goldCoin"), m->goldCoin);  // the summary saved too
        EXPECT_EQ(m->customersNum, 0);
    }
}
