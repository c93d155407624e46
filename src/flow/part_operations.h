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
// and registers with the controller in one line (PartRegistry::add), which then routes every
// name to the part that has it, so delayed calls, messages and scripts name the controller as
// before. Controls bound in code call a part straight through a member pointer (bindPart).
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

// The operations of a behaviour made of parts, gathered from the parts' tables as each part
// registers: a part's operations answer by name on the behaviour. A part must outlive the
// behaviour's calls (the controller's parts are its members).
class PartRegistry {
  public:
    template <class Part>
    void add(Part& part, const PartOperations<Part>& ops = Part::operations()) {
        for (const PartOperation<Part>& op : ops)
            list.push_back({op.name, op.kind, [&part, call = op.call](eng::Behaviour&,
                                                                      const eng::OpArg& a) {
                                call(part, a);
                            }});
        table = eng::Operations(list);
    }
    const eng::Operations& operations() const { return table; }

  private:
    std::vector<eng::Operation> list;
    eng::Operations table;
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
