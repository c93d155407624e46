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
    const Operation* find(std::string_view name) const;
    const std::vector<Operation>& all() const { return list; }

private:
    std::vector<Operation> list;
};

// Converts an argument to the kind an operation takes; a string is parsed
// for int, float and bool operations. Returns false when it does not fit.
bool convertArg(const OpArg& in, OpArgKind kind, OpArg& out);

namespace detail {
template <class T> T& self(Behaviour& b) { return static_cast<T&>(b); }
} // namespace detail

template <class T> Operation op(std::string name, void (T::*method)()) {
    return {std::move(name), OpArgKind::None,
            [method](Behaviour& b, const OpArg&) { (detail::self<T>(b).*method)(); }};
}
template <class T> Operation op(std::string name, void (T::*method)(std::string)) {
    return {std::move(name), OpArgKind::String, [method](Behaviour& b, const OpArg& a) {
                (detail::self<T>(b).*method)(std::get<std::string>(a));
            }};
}
template <class T> Operation op(std::string name, void (T::*method)(const std::string&)) {
    return {std::move(name), OpArgKind::String, [method](Behaviour& b, const OpArg& a) {
                (detail::self<T>(b).*method)(std::get<std::string>(a));
            }};
}
template <class T> Operation op(std::string name, void (T::*method)(int)) {
    return {std::move(name), OpArgKind::Int, [method](Behaviour& b, const OpArg& a) {
                (detail::self<T>(b).*method)(std::get<int>(a));
            }};
}
template <class T> Operation op(std::string name, void (T::*method)(bool)) {
    return {std::move(name), OpArgKind::Bool, [method](Behaviour& b, const OpArg& a) {
                (detail::self<T>(b).*method)(std::get<bool>(a));
            }};
}
template <class T> Operation op(std::string name, void (T::*method)(float)) {
    return {std::move(name), OpArgKind::Float, [method](Behaviour& b, const OpArg& a) {
                (detail::self<T>(b).*method)(std::get<float>(a));
            }};
}

} // namespace eng
