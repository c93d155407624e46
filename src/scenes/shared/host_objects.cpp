/*
 * Creates two objects in the given scene, one component each; the second takes its name from the
 * host contract, the first from a constant here.
 */
#include "scenes/shared/host_objects.h"

#include <string>

#include "host/ad_manager.h"
#include "host/host_contract.h"
#include "localisation/text_manager.h"
#include "platform/scene/scene.h"

namespace {
constexpr std::string_view textManagerObject = "TextManager";
}

void addHostObjects(eng::Scene& scene) {
    scene.create(std::string(textManagerObject)).addComponent<TextManager>();
    scene.create(std::string(HostReceiver::adManager)).addComponent<AdManager>();
}
