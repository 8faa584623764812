#include "interaction/reveal/BrushChangeImageMul.h"

