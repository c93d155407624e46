/*
 * Copies one tile's look onto another, writing only what differs and skipping handles left unset.
 */
#include "scenes/home_work/tile_view.h"

void TileView::follow() {
    if (thumbnailSource && thumbnail && thumbnailSource->sprite &&
        thumbnail->sprite != thumbnailSource->sprite)
        thumbnail->sprite = thumbnailSource->sprite;
    // Unlike the thumbnail, an empty frame sprite is copied too.
    if (frameSource && frame && frame->sprite != frameSource->sprite)
        frame->sprite = frameSource->sprite;
    if (lockSymbolSource && padlock && padlock->activeSelf() != lockSymbolSource->activeSelf())
        padlock->setActive(lockSymbolSource->activeSelf());
}
