#pragma once
// A short message over the menus about what the game asked of the desktop: a photo that cannot
// be opened, a picture saved, a wallpaper set, and every outside action that cannot be done,
// with what is missing for it (a file chooser, a browser, a desktop session...). One look for
// all of them: a card with the message and an OK button, closed by the back key too.
#include <string>
#include <string_view>

#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/system/opener.h"
#include "platform/ui/ui.h"

class OutsideNotice {
  public:
    explicit OutsideNotice(ModalStack& stack) : stack(stack) {}

    // Set in the scene.
    eng::Handle<eng::SceneObject> noticePanel;
    eng::Handle<eng::Text> noticeText;

    // The text of `key` in the loaded language, and `detail` as it stands on a line below.
    void show(std::string_view key, const std::string& detail = {});
    // The host's word that an outside action cannot be done; `missing` is one of OutsideMissing.
    void OutsideActionFailed(std::string missing);
    void CloseNotice();

    // What the player is told for each thing that can be missing; empty for an unknown one.
    static std::string_view textOfMissing(std::string_view missing);
    // For an opener that may fail after the game has moved on: says so then, from its thread.
    static eng::OpenerFailed reportLater(std::string_view missing);

    static const PartOperations<OutsideNotice>& operations();

  private:
    ModalStack& stack;
};
