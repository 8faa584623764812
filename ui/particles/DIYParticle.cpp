#include "ui/particles/DIYParticle.h"

