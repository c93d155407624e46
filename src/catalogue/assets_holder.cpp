#include "catalogue/assets_holder.h"

eng::Handle<AssetsHolder> AssetsHolder::Instance;

// A later holder replaces an earlier one.
void AssetsHolder::onCreate() {
    Instance = this;
}
