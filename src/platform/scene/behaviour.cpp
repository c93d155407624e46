/*
 * Ties a behaviour to the engine: switching it on or off, calling its operations by name, and
 * handing delayed calls and routines over with itself as their owner. The engine keeps those
 * lists; nothing is stored here but the enabled flag.
 */
#include "platform/scene/behaviour.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace eng {

Behaviour::~Behaviour() {
    // The engine may already be gone when a behaviour is destroyed, so it is asked for only if it
    // exists.
    if (Engine::exists()) Engine::current().stopRoutines(*this);
}

void Behaviour::setEnabled(bool on) {
    if (isEnabled == on) return;
    // Stored before the checks below, so the flag changes even when the engine is not told.
    isEnabled = on;
    if (!Engine::exists() || !Engine::current().hooksLive(gameObject())) return;
    if (!gameObject().activeInHierarchy()) return;
    if (on)
        Engine::current().enableBehaviour(*this);
    else
        Engine::current().disableBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return isEnabled && !destroyed && gameObject().activeInHierarchy();
}

const Operations& Behaviour::operations() const {
    // Static because a reference to it is returned. With this empty table, call() finds no
    // operation.
    static const Operations none;
    return none;
}

bool Behaviour::call(std::string_view operation, const OpArg& arg) {
    const Operation* o = operations().find(operation);
    if (!o) {
        unknownOperation(operation, std::string(typeName()) + " on " + gameObject().name, "Call");
        return false;
    }
    OpArg converted;
    // Converted to the kind the operation declares before it runs; an argument that does not fit
    // means no call and false.
    if (!convertArg(arg, o->kind, converted)) {
        logWarning(std::string(typeName()) + "." + std::string(operation) +
                   ": the argument does not fit");
        return false;
    }
    Engine::guarded(*this, o->name, [&] { o->call(*this, converted); });
    return true;
}

void Behaviour::invoke(std::string_view operation, double delay) {
    Engine::current().addDelayedCall(*this, operation, delay, 0);
}

void Behaviour::invokeRepeating(std::string_view operation, double delay, double every) {
    // Zero is what invoke() passes for a call that does not repeat, so it cannot serve as an
    // interval here.
    if (every <= 0) {
        logWarning("invokeRepeating " + std::string(operation) +
                   ": the repeat time must be positive");
        return;
    }
    Engine::current().addDelayedCall(*this, operation, delay, every);
}

void Behaviour::cancelInvoke(std::string_view operation) {
    Engine::current().cancelDelayedCalls(*this, operation, false);
}

void Behaviour::cancelInvoke() {
    // The name is left empty; the flag asks for all of this behaviour's calls.
    Engine::current().cancelDelayedCalls(*this, {}, true);
}

bool Behaviour::isInvoking(std::string_view operation) const {
    return Engine::current().hasDelayedCall(*this, operation);
}

RoutineHandle Behaviour::startRoutine(Routine routine, std::string_view name) {
    return Engine::current().start(*this, std::move(routine), name);
}

void Behaviour::stopAllRoutines() {
    Engine::current().stopRoutines(*this);
}

} // namespace eng
