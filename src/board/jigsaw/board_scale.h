#pragma once
// The board scale for the screen's shape (width / height).

// Sets `scale` and returns true for the shapes the game has a layout for; leaves it as it was
// and returns false for the others.
bool boardScaleFor(double aspect, float& scale);
