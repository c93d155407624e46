/*
 * Picks a fixed scale from four adjoining aspect ranges; exactly 0.7 gives 1.1, while 0.45 and
 * 0.77 are refused.
 */
#include "board/jigsaw/board_scale.h"

bool boardScaleFor(double aspect, float& scale) {
    if (aspect > 0.55 && aspect <= 0.7)
        scale = 1.1f;
    else if (aspect > 0.7 && aspect < 0.77)
        scale = 1.3f;
    else if (aspect > 0.49 && aspect <= 0.55)
        scale = 0.96f;
    else if (aspect > 0.45 && aspect <= 0.49)
        scale = 0.94f;
    else
        return false;
    return true;
}
