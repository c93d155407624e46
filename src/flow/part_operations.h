#pragma once
// The controller is made of parts, one a concern (the gallery, the play screen, the completion,
// ...); its named operations are its parts' operations. Each part lists its own in a table next
// to its class,
//
//     const PartOperations<Gallery>& Gallery::operations() {
//         static const PartOperations<Gallery> ops{
//             partOp("CheckLocked", &Gallery::CheckLocked),
//         };
//         return ops;
//     }
//
// and the controller routes every name to the part that has it (RoutedOperations), so delayed
// calls, messages and scripts name the controller as before. Controls bound in code call a part
// straight through a member pointer (bindPart).
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/operations.h"
#include "platform/ui/ui.h"

template <class Part> struct PartOperation {
    std::string name;
    eng::OpArgKind kind;
    std::function<void(Part&, const eng::OpArg&)> call;
};

template <class Part> using PartOperations = std::vector<PartOperation<Part>>;

template <class Part> PartOperation<Part> partOp(std::string name, void (Part::*method)()) {
    return {std::move(name), eng::OpArgKind::None,
            [method](Part& part, const eng::OpArg&) { (part.*method)(); }};
}

template <class Part, class A>
PartOperation<Part> partOp(std::string name, void (Part::*method)(A)) {
    using Stored = std::remove_cvref_t<A>;
    return {std::move(name), eng::detail::kindOf<Stored>(),
            [method](Part& part, const eng::OpArg& a) { (part.*method)(std::get<Stored>(a)); }};
}

// The operations of an owner behaviour, gathered from the tables of its parts.
template <class Owner> class RoutedOperations {
  public:
    template <class Part> RoutedOperations& route(Part Owner::*part) {
        for (const PartOperation<Part>& op : Part::operations())
            list.push_back({op.name, op.kind,
                            [part, call = op.call](eng::Behaviour& owner, const eng::OpArg& a) {
                                call(static_cast<Owner&>(owner).*part, a);
                            }});
        return *this;
    }
    // The owner's own operations.
    RoutedOperations& own(const PartOperations<Owner>& ops) {
        for (const PartOperation<Owner>& op : ops)
            list.push_back({op.name, op.kind, [call = op.call](eng::Behaviour& owner, const eng::OpArg& a) {
                                call(static_cast<Owner&>(owner), a);
                            }});
        return *this;
    }
    eng::Operations build() { return eng::Operations(std::move(list)); }

  private:
    std::vector<eng::Operation> list;
};

// A control's call of `method` of the owner's `part`, with its arguments.
template <class Owner, class Part, class... Params, class... Args>
eng::OpBinding bindPart(Owner& owner, Part Owner::*part, void (Part::*method)(Params...),
                        Args... args) {
    eng::OpBinding binding;
    binding.target = &owner;
    binding.call = [part, method, args...](eng::Behaviour& b) {
        (static_cast<Owner&>(b).*part.*method)(args...);
    };
    return binding;
}
