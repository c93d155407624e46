#pragma once
// Ownership and weak references.
//
// A scene owns its objects and an object owns its components; everything else
// refers to them through a Handle, which reads as empty once its target is
// destroyed. Handles copied while a template is being cloned are re-pointed at
// the clone's own parts (see CloneContext).
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace eng {

class Object;

// Shared by an object and every handle to it; cleared when the object dies.
struct Life {
    Object* target;
};

class Object {
  public:
    Object() : life(std::make_shared<Life>(Life{this})) {}
    // A copy is a new object with a life of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life->target = nullptr; }

    const std::shared_ptr<Life>& lifeToken() const { return life; }

  private:
    std::shared_ptr<Life> life;
};

// Collects the handles copied while one template is cloned, then re-points
// those whose target lies inside the template at the matching clone part.
class CloneContext {
  public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* active() { return current; }

    void mapped(const Object* original, Object* clone) { map[original] = clone; }
    using Repoint = void (*)(void* handle, const CloneContext&);
    void track(void* handle, Repoint repoint) { handles.push_back({handle, repoint}); }
    Object* cloneOf(const Object* original) const;
    // Re-points every tracked handle; called once the whole copy exists.
    void finish();

  private:
    struct Tracked {
        void* handle;
        Repoint repoint;
    };
    std::unordered_map<const Object*, Object*> map;
    std::vector<Tracked> handles;
    CloneContext* previous;
    static thread_local CloneContext* current;
};

template <class T> class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : life(target ? target->lifeToken() : nullptr) {}
    Handle(const Handle& other) : life(other.life) { trackClone(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}
    Handle& operator=(const Handle& other) {
        life = other.life;
        return *this;
    }

    T* get() const { return life && life->target ? static_cast<T*>(life->target) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

  private:
    void trackClone() {
        if (auto* ctx = CloneContext::active()) ctx->track(this, &repoint);
    }
    static void repoint(void* self, const CloneContext& ctx) {
        auto& h = *static_cast<Handle*>(self);
        if (T* target = h.get())
            if (Object* copy = ctx.cloneOf(target)) h.life = copy->lifeToken();
    }

    std::shared_ptr<Life> life;
};

} // namespace eng
