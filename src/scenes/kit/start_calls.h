#pragma once
// Operations a scene runs when it starts, as it binds them to a control.
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/ui/ui.h"

class StartCalls : public eng::Behaviour {
  public:
    std::vector<eng::OpBinding> calls;
    void onStart() override {
        for (const eng::OpBinding& call : calls)
            call.invoke();
    }
    std::string_view typeName() const override { return "StartCalls"; }
};
