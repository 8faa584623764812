// The domestic animated more-games corner (see MoreGameBtnAnim.h).
#pragma once

#include "services/apps/MoreGameBtnAnim.h"
