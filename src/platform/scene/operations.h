#pragma once
// Named operations: the operations of a behaviour class that delayed calls,
// messages and interface controls may name. Each class lists them in one
// table next to its declaration:
//
//     const eng::Operations& operations() const override {
//         static const eng::Operations ops{
//             eng::op("Play", &Jukebox::Play),
//             eng::op("SetVolume", &Jukebox::SetVolume),
//         };
//         return ops;
//     }
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace eng {

class Behaviour;

// The one argument an operation may take.
using OpArg = std::variant<std::monostate, std::string, int, bool, float>;

enum class OpArgKind { None, String, Int, Bool, Float };

struct Operation {
    std::string name;
    OpArgKind kind;
    std::function<void(Behaviour&, const OpArg&)> call;
};

class Operations {
  public:
    Operations() = default;
    Operations(std::initializer_list<Operation> list) : list(list) {}
    explicit Operations(std::vector<Operation> list) : list(std::move(list)) {}
    const Operation* find(std::string_view name) const;
    const std::vector<Operation>& all() const { return list; }

  private:
    std::vector<Operation> list;
};

// A delayed call, message or control naming an operation that its target does not have is a
// mistake in the game's wiring. Debug builds and test runs stop at once, naming the operation,
// the target and the way it was named; release builds log it and go on.
void unknownOperation(std::string_view operation, std::string_view target, std::string_view how);
// On in debug builds; every test executable turns it on (tests/strict_operations.cpp).
void setUnknownOperationsFatal(bool fatal);

// Converts an argument to the kind an operation takes; a string is parsed
// for int, float and bool operations. Returns false when it does not fit.
bool convertArg(const OpArg& in, OpArgKind kind, OpArg& out);

namespace detail {
template <class A> constexpr OpArgKind kindOf() {
    if constexpr (std::is_same_v<A, std::string>)
        return OpArgKind::String;
    else if constexpr (std::is_same_v<A, int>)
        return OpArgKind::Int;
    else if constexpr (std::is_same_v<A, bool>)
        return OpArgKind::Bool;
    else if constexpr (std::is_same_v<A, float>)
        return OpArgKind::Float;
    else
        static_assert(sizeof(A) == 0, "an operation takes a string, int, bool or float");
}
} // namespace detail

// A static operation of the class, reached by name like the others (controls
// and scripts call the ads bridge's static operations this way).
inline Operation op(std::string name, void (*function)()) {
    return {std::move(name), OpArgKind::None, [function](Behaviour&, const OpArg&) { function(); }};
}

template <class T> Operation op(std::string name, void (T::*method)()) {
    return {std::move(name), OpArgKind::None,
            [method](Behaviour& b, const OpArg&) { (static_cast<T&>(b).*method)(); }};
}

template <class T, class A> Operation op(std::string name, void (T::*method)(A)) {
    using Stored = std::remove_cvref_t<A>;
    return {std::move(name), detail::kindOf<Stored>(), [method](Behaviour& b, const OpArg& a) {
                (static_cast<T&>(b).*method)(std::get<Stored>(a));
            }};
}

} // namespace eng
