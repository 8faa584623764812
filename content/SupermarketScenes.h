// The sample supermarket: the hall "超市" (nine shelves shaded by level, the day's buttons and views,
// a four-look customer, the two cleaning games inside the hall), one station scene under the eleven
// station names (shelf goods, basket, list cards, restock pages, level goods and locks, the counter
// game of the weighing and checkout stations, a placeholder cleaning game, the level-complete view
// back to "超市"), the dress-up room "装扮" (hats and dresses behind coin locks, the worn pieces kept), the
// placeholder "仓库", the coin lock overlay "GoldCoinLockBtnPrefab" and the template "SupermarketGameManager".
//
// Layout (canvas units from the screen centre; a screen pixel is the canvas point + (960, 540)) is
// fixed so that press scripts can reach every button: see the constants in SupermarketScenes.cpp.
#pragma once

#include <string>
#include <vector>

namespace content {

// The nine goods of a goods-type key on its shelf, in spot order (rows of three: level 1, 2, 3).
std::vector<std::string> ShelfGoods(const std::string& key);

void RegisterSupermarketScenes();

}  // namespace content
