// The kind of visit a station scene plays: cleaning, a customer shopping, restocking.
#pragma once

enum class GameType { QingJie = 0, GouWu = 1, BuHuo = 2 };
