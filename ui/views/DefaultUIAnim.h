// The sixteen shared preset animation records of the views. Each is made on first use and shared
// afterwards; they are read-only (copy one to change it). Durations are durationTime (0.7 s), twice
// it for the turns of MoveInAnim / MoveOutAnim, and 0 for the fast fades; start delays are 0.
#pragma once

#include "ui/views/UIAnimation.h"

class DefaultUIAnim {
public:
    static constexpr float durationTime = 0.7f;

    static const UIAnimation& ScaleInAnim();           // scale from (0,0,0), out-back
    static const UIAnimation& ScaleOutAnim();          // scale to (0,0,0), in-back
    static const UIAnimation& MoveInAnim();            // from the left, out-sine; turn (180,0,0) out-back over 1.4 s
    static const UIAnimation& MoveInAnim2();           // from the left, out-back
    static const UIAnimation& MoveOutAnim();           // to the left, in-quart; turn (180,0,0) linear over 1.4 s
    static const UIAnimation& MoveOutAnim2();          // to the left, out-expo
    static const UIAnimation& ListMoveInRightAnim();   // from the right, out-cubic
    static const UIAnimation& ListMoveOutRightAnim();  // to the right, in-quart
    static const UIAnimation& MoveUpInAnim();          // from the top, out-cubic
    static const UIAnimation& MoveUpOutAnim();         // to the top, in-quart
    static const UIAnimation& MoveDownInAnim();        // from the bottom, out-cubic
    static const UIAnimation& MoveDownOutAnim();       // to the bottom, in-quart
    static const UIAnimation& FadeInAnim();            // fade, linear
    static const UIAnimation& FadeOutAnim();           // fade, linear
    static const UIAnimation& FadeFastInAnim();        // fade, linear, 0 s
    static const UIAnimation& FadeFastOutAnim();       // fade, linear, 0 s
};
