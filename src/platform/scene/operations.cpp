/*
 * Looks up operations by name, fits an argument to the kind an operation takes, and reports names
 * that nothing answers to. SceneObject::sendMessage picks its behaviours with find() and calls
 * unknownOperation() when none matches. Whether that report logs or aborts hangs on one
 * process-wide flag, which starts as true unless NDEBUG is defined.
 */
#include "platform/scene/operations.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/format.h"
#include "platform/base/log.h"

namespace eng {

namespace {
#ifdef NDEBUG
bool unknownIsFatal = false;
#else
bool unknownIsFatal = true;
#endif
} // namespace

void setUnknownOperationsFatal(bool fatal) {
    unknownIsFatal = fatal;
}

void unknownOperation(std::string_view operation, std::string_view target, std::string_view how) {
    const std::string line = std::string(how) + ": " + std::string(target) +
                             " has no operation \"" + std::string(operation) + "\"";
    if (!unknownIsFatal) {
        logError(line);
        return;
    }
    std::fprintf(stderr, "Unknown operation, stopping: %s\n", line.c_str());
    // abort() need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

const Operation* Operations::find(std::string_view name) const {
    // The first entry wins if a name is listed twice. The returned pointer refers into the list
    // and lasts only while the list is neither changed nor destroyed.
    for (const Operation& o : list)
        if (o.name == name) return &o;
    return nullptr;
}

// The wrappers built by op() read the argument with std::get, which throws unless the variant
// holds exactly the operation's type, so conversion has to come first. Each false return happens
// before out is assigned, leaving its old value in place.
bool convertArg(const OpArg& in, OpArgKind kind, OpArg& out) {
    switch (kind) {
    // Whatever was passed is dropped, so an operation without a parameter accepts every argument.
    case OpArgKind::None:
        out = std::monostate{};
        return true;
    case OpArgKind::String:
        if (auto* s = std::get_if<std::string>(&in)) {
            out = *s;
            return true;
        }
        // A missing argument counts as empty text here, while the Int, Bool and Float cases refuse
        // it.
        if (std::holds_alternative<std::monostate>(in)) {
            out = std::string{};
            return true;
        }
        return false;
    case OpArgKind::Int:
        if (auto* i = std::get_if<int>(&in)) {
            out = *i;
            return true;
        }
        if (auto* s = std::get_if<std::string>(&in)) {
            int v;
            if (!parseInt(*s, v)) return false;
            out = v;
            return true;
        }
        return false;
    case OpArgKind::Bool:
        if (auto* b = std::get_if<bool>(&in)) {
            out = *b;
            return true;
        }
        if (auto* s = std::get_if<std::string>(&in)) {
            bool v;
            if (!parseBool(*s, v)) return false;
            out = v;
            return true;
        }
        return false;
    case OpArgKind::Float:
        if (auto* f = std::get_if<float>(&in)) {
            out = *f;
            return true;
        }
        // Widening goes one way: int 3 becomes 3.0f here, but a float given to an Int operation is
        // refused.
        if (auto* i = std::get_if<int>(&in)) {
            out = static_cast<float>(*i);
            return true;
        }
        if (auto* s = std::get_if<std::string>(&in)) {
            float v;
            if (!parseFloat(*s, v)) return false;
            out = v;
            return true;
        }
        return false;
    }
    return false;
}

} // namespace eng
