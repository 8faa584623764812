#include "ui/particles/EffectShow.h"

