/*
 * Lets one loose piece at a time be chosen and moved with the keyboard. Keys come in through
 * focusKey, which either picks another piece from a freshly sorted list or passes the move to the
 * chosen piece itself. A piece can stop being loose through a key or from outside, so both
 * focusKey and onUpdate check the choice and fall back on the first loose piece. The highlight
 * depends on the choice, focused and shown together, and placeHighlight brings it up to date after
 * they change.
 */
#include "board/keyboard_pieces.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/board.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

namespace {

// Shift carries a piece this many steps at once: a cell.
constexpr float farSteps = 4;
// The highlight lies this far behind its piece: nearer than any piece lifted before it (each
// lift comes 0.001 nearer).
constexpr float highlightDepth = 0.0004f;
// The nearest piece that way weighs its distance across the way this much more than along it.
constexpr float acrossWeight = 2;
// The view keeps the chosen piece this share of the screen's smaller side inside its edges and
// the bars.
constexpr float viewMargin = 0.12f;

eng::Vec2 arrowDirection(eng::Key k) {
    switch (k) {
    case eng::Key::Left:
        return {-1, 0};
    case eng::Key::Right:
        return {1, 0};
    case eng::Key::Up:
        return {0, 1};
    default:
        return {0, -1};
    }
}

bool isArrow(eng::Key k) {
    return k == eng::Key::Left || k == eng::Key::Right || k == eng::Key::Up || k == eng::Key::Down;
}

bool loose(const DraggablePiece* p) {
    return p && !p->inPlace && p->gameObject().activeInHierarchy() && p->movable();
}

} // namespace

bool KeyboardPieces::takesFocus() const {
    return board && !board->pieces().empty();
}

eng::Rect KeyboardPieces::focusArea() const {
    return {0, 0, float(eng::Screen::width()), float(eng::Screen::height())};
}

std::vector<DraggablePiece*> KeyboardPieces::loosePieces() const {
    std::vector<DraggablePiece*> list;
    if (!board) return list;
    for (const eng::Handle<DraggablePiece>& p : board->pieces())
        if (loose(p.get())) list.push_back(p.get());
    // Rows a cell high from the top, each from the left.
    const float row = board->keyStep() * farSteps;
    auto at = [](const DraggablePiece* p) { return p->transform().position().xy(); };
    std::stable_sort(list.begin(), list.end(), [&](auto* a, auto* b) { return at(a).y > at(b).y; });
    // A row is measured from its topmost piece, not from piece to piece, so a slanting line cannot
    // run on as one row. With cells 1 high and pieces at y 3.0, 2.7 and 2.4, the second joins the
    // first (0.3 is under half a cell) and the third starts a new row (0.6).
    for (size_t first = 0; first < list.size();) {
        size_t end = first + 1;
        while (end < list.size() && at(list[first]).y - at(list[end]).y < row / 2)
            ++end;
        std::stable_sort(list.begin() + long(first), list.begin() + long(end),
                         [&](auto* a, auto* b) { return at(a).x < at(b).x; });
        first = end;
    }
    return list;
}

void KeyboardPieces::choose(DraggablePiece* piece) {
    choice = piece;
    if (piece) {
        piece->lift();
        keepInView(piece->transform().position().xy());
    }
    placeHighlight();
}

void KeyboardPieces::keepInView(eng::Vec2 world) {
    if (!view || !board) return;
    const auto w = float(eng::Screen::width()), h = float(eng::Screen::height());
    const float margin = viewMargin * std::min(w, h);
    const eng::Vec2 low{margin, h * view->bottomBarShare + margin};
    const eng::Vec2 high{w - margin, h * (1 - view->topBarShare) - margin};
    const eng::Vec2 at = board->screenPointOf({world, 0});
    // The upper bound is raised to the lower one when bars and margins leave no room, because
    // std::clamp needs its bounds in order. On a 1000 by 800 screen the margin is 96: a point at x
    // 980 is brought to 904, and the view pans by the world width of those 76 pixels.
    const eng::Vec2 clear{std::clamp(at.x, low.x, std::max(low.x, high.x)),
                          std::clamp(at.y, low.y, std::max(low.y, high.y))};
    if (clear == at) return;
    view->panBy((board->pointerInWorld(at) - board->pointerInWorld(clear)).xy());
}

bool KeyboardPieces::chooseBy(int step) {
    const auto list = loosePieces();
    const auto at = std::find(list.begin(), list.end(), choice.get());
    long next = 0;
    // With no current piece in the list, going forward starts at the first and going back at the
    // last. An empty list gives 0 or -1, and both fail the range test below.
    if (at == list.end())
        next = step > 0 ? 0 : long(list.size()) - 1;
    else
        next = long(at - list.begin()) + step;
    // No wrap-around: false at either end lets focusKey refuse the Tab, and the choice stays as it
    // was.
    if (next < 0 || next >= long(list.size())) return false;
    choose(list[size_t(next)]);
    return true;
}

void KeyboardPieces::chooseTowards(eng::Vec2 direction) {
    DraggablePiece* from = choice.get();
    if (!from) return;
    const eng::Vec2 origin = from->transform().position().xy();
    DraggablePiece* best = nullptr;
    float bestScore = 0;
    for (DraggablePiece* p : loosePieces()) {
        if (p == from) continue;
        const eng::Vec2 d = p->transform().position().xy() - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along <= 0) continue;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // The direction has length 1, so along and across are world distances. Going right, a
        // piece at (3, 0) from here scores 3 and one at (1, 2) scores 1 + 2 * 2 = 5, so the
        // straighter one wins though it is farther away.
        const float score = along + acrossWeight * across;
        if (!best || score < bestScore) {
            best = p;
            bestScore = score;
        }
    }
    if (best) choose(best);
}

// The step is not made when it would take the piece's middle off the table, or over the
// interface where that is on the screen.
void KeyboardPieces::carry(eng::Vec2 direction, bool far) {
    DraggablePiece* piece = choice.get();
    const eng::Vec3 now = piece->transform().position();
    const eng::Vec2 target = now.xy() + direction * (board->keyStep() * (far ? farSteps : 1));
    if (const auto* played = dynamic_cast<const Board*>(board.get())) {
        const eng::Vec2 half = played->table().half;
        if (std::abs(target.x) > half.x || std::abs(target.y) > half.y) return;
    }
    // The view pans before the interface test, so the test uses the screen point the piece would
    // have after the pan.
    keepInView(target);
    const eng::Vec2 onScreen = board->screenPointOf({target, now.z});
    const eng::Rect screen{0, 0, float(eng::Screen::width()), float(eng::Screen::height())};
    if (screen.contains(onScreen) && !eng::raycastUi(onScreen).empty()) return;
    piece->carryTo(target);
}

void KeyboardPieces::focusEntered(int direction) {
    focused = true;
    // A piece chosen earlier that is still loose is taken up again; otherwise entering backwards
    // starts from the last piece and entering forwards from the first.
    if (loose(choice.get())) {
        choose(choice.get());
        return;
    }
    choice = nullptr;
    chooseBy(direction < 0 ? -1 : 1);
}

void KeyboardPieces::focusLeft() {
    focused = false;
    placeHighlight();
}

void KeyboardPieces::showFocus(bool on) {
    shown = on;
    placeHighlight();
}

bool KeyboardPieces::focusKey(const eng::KeyPress& press) {
    // With nothing loose left, Tab is refused so the focus can move on, while other keys count as
    // handled and do nothing.
    if (!loose(choice.get()) && !chooseBy(1)) return press.key != eng::Key::Tab;
    DraggablePiece& piece = *choice;
    const eng::Key k = press.key;
    if (k == eng::Key::Tab) return chooseBy(press.shift ? -1 : 1);
    if (isArrow(k)) {
        if (press.ctrl)
            chooseTowards(arrowDirection(k));
        else
            carry(arrowDirection(k), press.shift);
    } else if ((k == eng::Key::Space || k == eng::Key::R) && !press.ctrl && !press.alt) {
        piece.tap();
    } else if (k == eng::Key::Return) {
        piece.drop();
    } else {
        return false;
    }
    // A piece that went home hands the choice on.
    if (!loose(choice.get())) {
        // Emptied first, so chooseBy starts from the first loose piece; if none is left the choice
        // stays empty and the highlight goes out.
        choice = nullptr;
        chooseBy(1);
    }
    placeHighlight();
    return true;
}

void KeyboardPieces::onUpdate() {
    if (!focused) return;
    // Catches a piece placed by other means than a key. An empty choice is not refilled here; the
    // next key press does that.
    if (choice && !loose(choice.get())) {
        choice = nullptr;
        chooseBy(1);
    }
    placeHighlight();
}

void KeyboardPieces::onDisable() {
    focused = shown = false;
    placeHighlight();
}

void KeyboardPieces::placeHighlight() {
    if (!highlight) return;
    DraggablePiece* piece = focused && shown && loose(choice.get()) ? choice.get() : nullptr;
    if (!piece) {
        highlight->setActive(false);
        return;
    }
    const eng::Transform& from = piece->transform();
    eng::Transform& t = highlight->transform();
    t.setPosition(from.position() + eng::Vec3{0, 0, highlightDepth});
    t.setLocalEulerAngles(from.eulerAngles());
    eng::Vec3 scale = from.localScale() * highlightGrowth;

    auto* mesh = piece->getComponent<eng::MeshFilter>();
    auto* ownMesh = highlight->getComponent<eng::MeshFilter>();
    auto* meshShown = highlight->getComponent<eng::MeshRenderer>();
    auto* sprite = piece->getComponent<eng::SpriteRenderer>();
    auto* ownSprite = highlight->getComponent<eng::SpriteRenderer>();
    const bool byMesh = mesh && mesh->mesh && ownMesh && meshShown;
    // While focused this runs on each update, so the mesh is copied only when the chosen piece
    // changes.
    if (byMesh && copiedFrom.get() != piece) {
        // A copy: the mesh atlas keeps one picture a mesh, and the piece's shows its picture.
        ownMesh->mesh = std::make_shared<eng::Mesh>(*mesh->mesh);
        copiedFrom = piece;
    }
    if (meshShown) meshShown->enabled = byMesh;
    const bool bySprite = !byMesh && sprite && sprite->sprite && ownSprite && ownSprite->sprite;
    if (ownSprite) ownSprite->enabled = bySprite;
    if (bySprite) {
        const eng::Vec2 piece2 = sprite->sprite->size(), own = ownSprite->sprite->size();
        // Stretches the highlight's sprite to the piece's: 2 wide against its own 4 turns a scale
        // of 1.1 into 0.55. The test keeps a sprite without size from dividing by zero.
        if (own.x > 0 && own.y > 0)
            scale = {scale.x * piece2.x / own.x, scale.y * piece2.y / own.y, scale.z};
    }
    t.setLocalScale(scale);
    highlight->setActive(true);
}
