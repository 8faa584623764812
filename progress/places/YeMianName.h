// The six places of the game, in the order of their scenes "LV1".."LV6" ("Lv1".."Lv6").
#pragma once

enum class YeMianName {
    TiJian = 0,        // body check
    JianShenFang = 1,  // gym
    CanTing = 2,       // restaurant kitchen
    HuaZhuang = 3,     // make-up and costume studio
    ZhaoXiang = 4,     // photo studio
    JiangBei = 5,      // trophy hall
};
