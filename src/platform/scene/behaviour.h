#pragma once
// A behaviour is game code attached to a scene object. The engine calls its
// hooks in this order over its life:
//   onCreate   once, when its object is first active in a live scene
//   onEnable   each time it becomes active and enabled
//   onStart    once, at the start of the first frame it is active and enabled
//   onUpdate   every frame while active and enabled, only for a class that
//              overrides it: the engine reads that from the class when the
//              behaviour is added, so one that does nothing each frame is
//              never called for it (updatesEveryFrame below)
//   onDisable  each time it stops being active and enabled
//   onDestroy  once, when it is destroyed (after onDisable)
// Pointer hooks reach the behaviours of the object under the pointer. Before a press or a
// drag step reaches its object, onPointerProbe runs on every active behaviour with the point
// being delivered, so a probe (is the pointer over the interface?) answers for that very event.
// Every call from the engine is guarded: an exception ends that one call,
// is logged with its name, and the frame goes on.
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/component.h"
#include "platform/scene/operations.h"
#include "platform/scene/pointer_event.h"
#include "platform/scene/routine.h"

namespace eng {

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    bool enabled() const { return isEnabled; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // The operations that delayed calls, messages and controls may name.
    virtual const Operations& operations() const;
    // Runs a named operation now; false (and a log line) when it is unknown
    // or the argument does not fit.
    bool call(std::string_view operation, const OpArg& arg = {});

    // Delayed calls by operation name, owned by this behaviour: they go on
    // while its object is inactive and end when it is destroyed.
    void invoke(std::string_view operation, double delay);
    void invokeRepeating(std::string_view operation, double delay, double every);
    void cancelInvoke(std::string_view operation);
    void cancelInvoke();
    bool isInvoking(std::string_view operation) const;

    RoutineHandle startRoutine(Routine routine, std::string_view name = "routine");
    void stopAllRoutines();

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerCancel() {}
    // Screen pixels, origin bottom-left.
    virtual void onPointerProbe(Vec2) {}

    // The class name used in log lines.
    virtual std::string_view typeName() const { return "Behaviour"; }

  protected:
    Behaviour() = default;
    // A clone starts its own life: not created, not started, nothing pending.
    Behaviour(const Behaviour& other)
        : Component(other), isEnabled(other.isEnabled), everyFrame(other.everyFrame) {}

  private:
    friend class Engine;
    friend class SceneObject;
    bool isEnabled = true;
    bool everyFrame = false; // its class overrides onUpdate
    bool created = false;
    bool startQueued = false;
    bool started = false;
    bool enabledCalled = false; // onEnable ran and onDisable has not yet
    bool destroyed = false;
};

// True when T, or a class between it and Behaviour, overrides onUpdate (an
// override must be public). `&T::onUpdate` has the type of the class that
// last declared it.
template <class T>
inline constexpr bool updatesEveryFrame =
    !std::is_same_v<decltype(&T::onUpdate), void (Behaviour::*)()>;

} // namespace eng
