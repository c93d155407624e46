/*
 * Fetches the key's text each time the label is enabled and puts it on the label component that
 * textMeshbool selects.
 */
#include "localisation/tx_loc.h"

#include "localisation/text_manager.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

void tx_LOC::onEnable() {
    std::string text = TextManager::GetText(STRING);
    if (textMeshbool) {
        if (auto* label = getComponent<eng::TextMesh>()) {
            label->text = std::move(text);
            return;
        }
    } else if (auto* label = getComponent<eng::Text>()) {
        label->text = std::move(text);
        return;
    }
    // Reached only when the selected component is absent; the other kind is not tried.
    eng::logWarning("tx_LOC on " + gameObject().name + ": no " +
                    (textMeshbool ? "3D text label" : "interface text") + " to show \"" + STRING +
                    "\"");
}
