/*
 * Builds the language board as one object holding a card, a picture quad and the text labels, and
 * gives the Jezici component pointers to the quad and the labels. The page's camera looks from
 * negative z, so the card at depth 2 lies behind the picture at 0.5, and the labels at 0 stand in
 * front of both.
 */
#include "scenes/pages/language_board.h"

#include <memory>
#include <string>

#include "localisation/jezici.h"
#include "platform/render/mesh.h"
#include "platform/render/renderers.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "scenes/pages/language_board_layout.h"
#include "scenes/pages/page_kit.h"

namespace {

// Between the card and the labels.
constexpr float pictureDepth = 0.5f;

std::shared_ptr<eng::Mesh> boardQuad(eng::Vec2 size) {
    auto mesh = std::make_shared<eng::Mesh>();
    const float x = size.x / 2, y = size.y / 2;
    mesh->vertices = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->name = "language picture";
    return mesh;
}

} // namespace

Jezici& buildLanguageBoard(eng::SceneObject& parent, eng::Vec2 centre) {
    using namespace language_board;
    eng::SceneObject& board = parent.addChild("Jezici");
    board.transform().setLocalPosition({centre.x, centre.y, 0});
    page::card(board, "LanguageCard", {0, 0}, size + eng::Vec2{0.2f, 0.2f});
    auto& jezici = board.addComponent<Jezici>();

    eng::SceneObject& picture = board.addChild("TexturePrevod");
    picture.transform().setLocalPosition({0, 0, pictureDepth});
    picture.addComponent<eng::MeshFilter>().mesh = boardQuad(size);
    picture.addComponent<eng::MeshRenderer>().sharedMaterial = std::make_shared<eng::Material>();
    jezici.pictureBoards.push_back(&picture);

    // Labels are pushed in slot order, so an index into boardLabels is also an index into places.
    for (size_t slot = 0; slot < places.size(); ++slot) {
        const Place& p = places[slot];
        // Type height is font size times character size, so it is divided by the font size of 10:
        // 0.27 gives 0.027, the heading's 0.38 gives 0.038.
        const float em = p.heading ? headingType : type;
        jezici.boardLabels.push_back(&page::label(board, "Prevod" + std::to_string(slot), p.at, "",
                                                  em / page::labelFontSize,
                                                  p.heading ? page::accent : page::text));
    }
    return jezici;
}
