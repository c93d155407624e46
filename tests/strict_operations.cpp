// Linked into every test executable: an operation named by a delayed call, a message or a
// control that its target does not have stops the test at once, as in a debug build.
#include "platform/scene/operations.h"

namespace {
const bool strict = [] {
    eng::setUnknownOperationsFatal(true);
    return true;
}();
} // namespace
