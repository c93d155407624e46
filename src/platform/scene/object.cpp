/*
 * Keeps a per-thread chain of clone contexts, linked through previous, so that handle copies
 * register with the innermost one until finish() re-points them.
 */
#include "platform/scene/object.h"

namespace eng {

thread_local CloneContext* CloneContext::current = nullptr;

CloneContext::CloneContext() : previous(current) {
    current = this;
}

CloneContext::~CloneContext() {
    current = previous;
}

Object* CloneContext::cloneOf(const Object* original) const {
    // Null means the target lies outside the template, and the handle then keeps it.
    auto it = map.find(original);
    return it == map.end() ? nullptr : it->second;
}

void CloneContext::finish() {
    // Handles copied from here on are ordinary copies again.
    current = previous;
    // A handle copied inside this loop would otherwise register here and grow the vector being
    // walked.
    for (const Tracked& t : handles)
        t.repoint(t.handle, *this);
    handles.clear();
    current = this;
}

} // namespace eng
