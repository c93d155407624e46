/*
 * Shows the player where hidden loose pieces lie. Find collects them, puts an empty mark on each,
 * and starts a routine that glides the view if needed and calls followPieces frame by frame; that
 * gives marks their outline and lifted copy once their piece comes into view, and drops marks
 * whose piece is no longer loose. Pieces seen well are remembered in shownThisRound, so repeated
 * presses lead the view on to others. The marks belong to one pulse: endPulse must stop it and
 * clear them before another begins.
 */
#include "board/piece_finder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "board/hidden_pieces.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/input.h"

namespace {

// The marks lie this much nearer than the nearest piece, the outline just behind its lifted copy.
constexpr float frontGap = 0.01f, outlineBehind = 0.004f;
// A pulse swells the outline from this share of the piece's size by this much more, and lifts
// the copy by this share of a body at its height; three pulses in all.
constexpr float outlineGrowth = 1.1f, outlineSwell = 0.08f;
constexpr float liftShare = 0.06f;
constexpr double pulses = 3;
// The outline's faintest alpha, between the pulses.
constexpr float faintest = 0.45f;
constexpr double noticeSeconds = 1.6;

// Starts and ends at zero speed: 0.25 of the time gives about 0.16 of the way, 0.5 gives half.
// Clamping holds the view at its goal once the glide time is past.
float smoothStep(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

bool overlaps(const eng::Rect& area, eng::Vec2 centre, float side) {
    return centre.x + side / 2 > area.xMin() && centre.x - side / 2 < area.xMax() &&
           centre.y + side / 2 > area.yMin() && centre.y - side / 2 < area.yMax();
}

// The scale a transform is drawn at, all its parents' scales taken in.
eng::Vec3 drawnScale(const eng::Transform& t) {
    eng::Vec3 scale = t.localScale();
    for (const eng::Transform* p = t.parent(); p; p = p->parent()) {
        const eng::Vec3 s = p->localScale();
        scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
    }
    return scale;
}

} // namespace

bool PieceFinder::touchesView(const DraggablePiece& piece) const {
    return view && overlaps(view->playArea(), piece.transform().position().xy(), bodySize);
}

bool PieceFinder::wellInView(const DraggablePiece& piece) const {
    if (!view) return false;
    const eng::Vec2 at = piece.transform().position().xy();
    const eng::Rect area = view->playArea();
    const float w =
        std::min(at.x + bodySize / 2, area.xMax()) - std::max(at.x - bodySize / 2, area.xMin());
    const float h =
        std::min(at.y + bodySize / 2, area.yMax()) - std::max(at.y - bodySize / 2, area.yMin());
    // Both sides must be positive: a piece off a corner has two negative ones, whose product would
    // pass as seen area.
    const float seen = w > 0 && h > 0 ? w * h : 0;
    // A body of side 2 with 1.5 of its width inside shows 3 of its 4 units of area; the missing
    // quarter still counts as in view when hiddenShare is at least 0.25.
    return bodySize * bodySize - seen <= hiddenShare * bodySize * bodySize;
}

void PieceFinder::Find() {
    Board* board = boardInPlay ? boardInPlay() : nullptr;
    if (!board || !view) return;
    // Stopping the old pulse first sends the view to that glide's goal, so the play area read
    // below is the settled one.
    endPulse();
    const auto& pieces = board->pieces();
    bodySize = board->table().pieceSize;
    const eng::Rect area = view->playArea();
    std::vector<int> found = hiddenPieces(pieces, bodySize, area);
    if (found.empty()) {
        // One loose piece left on show: that one, wherever it lies.
        std::vector<int> loose;
        for (std::size_t i = 0; i < pieces.size() && loose.size() < 2; ++i)
            if (pieces[i] && looseAndShown(*pieces[i])) loose.push_back(int(i));
        if (loose.size() == 1) found = loose;
    }
    if (found.empty()) {
        showNothingHidden();
        return;
    }

    std::erase_if(shownThisRound,
                  [](const eng::Handle<DraggablePiece>& p) { return !p || !looseAndShown(*p); });
    auto shownBefore = [this](const DraggablePiece* p) {
        return std::any_of(shownThisRound.begin(), shownThisRound.end(),
                           [p](const eng::Handle<DraggablePiece>& s) { return s.get() == p; });
    };
    std::vector<DraggablePiece*> fresh;
    for (int i : found)
        if (!shownBefore(pieces[size_t(i)].get())) fresh.push_back(pieces[size_t(i)].get());
    // The found pieces have all had their turn, so a new round starts. With A, B and C hidden and
    // A shown, the next press looks among B and C; once the three have been shown, the list is
    // emptied and they count again.
    if (fresh.empty()) {
        shownThisRound.clear();
        for (int i : found)
            fresh.push_back(pieces[size_t(i)].get());
    }
    // Covered pieces in view are shown where they are; else the view goes to the nearest one.
    DraggablePiece* target = nullptr;
    // One fresh piece well in view is enough to leave target null, and the view then stays put.
    if (std::none_of(fresh.begin(), fresh.end(), [this](auto* p) { return wellInView(*p); })) {
        float best = std::numeric_limits<float>::max();
        for (DraggablePiece* p : fresh) {
            const float d = eng::distance(p->transform().position().xy(), area.center());
            if (d < best) {
                best = d;
                target = p;
            }
        }
    }

    // Smaller depth is nearer, and placed pieces count too: with the nearest at -1.25 the marks go
    // to -1.26.
    float nearest = 0;
    for (const auto& p : pieces)
        if (p && p->gameObject().activeInHierarchy())
            nearest = std::min(nearest, p->transform().position().z);
    frontDepth = nearest - frontGap;
    // Marks go on the found pieces, fresh or not; the round only decides where the view goes.
    for (int i : found) {
        DraggablePiece& piece = *pieces[size_t(i)];
        eng::SceneObject& object = gameObject().addChild(piece.gameObject().name);
        marks.push_back({&piece, &object, {}, {}, false});
    }
    const eng::Vec2 from = view->centre();
    const eng::Vec2 to = target ? view->middleShowing(target->transform().position().xy()) : from;
    pulse = startRoutine(pulseRoutine(from, to, target != nullptr), "FindPulse");
}

std::vector<DraggablePiece*> PieceFinder::marked() const {
    std::vector<DraggablePiece*> list;
    for (const Mark& m : marks)
        if (m.piece) list.push_back(m.piece.get());
    return list;
}

// Cut short (a new press, the screen hidden), the view still ends where it was going.
eng::Routine PieceFinder::pulseRoutine(eng::Vec2 from, eng::Vec2 to, bool glide) {
    eng::StopGuard cut([this, to, glide] {
        if (glide && view) view->centreOn(to);
    });
    for (double t = 0;; t += eng::engine().deltaTime()) {
        if (glide) view->centreOn(from + (to - from) * smoothStep(float(t / glideSeconds)));
        // The angle runs from 0 to 3 pi over pulseSeconds, and squaring the sine turns its three
        // half waves into three swells from 0 to 1, with peaks at 1/6, 1/2 and 5/6 of the time.
        const double wave = std::sin(std::numbers::pi * t * pulses / pulseSeconds);
        followPieces(float(wave * wave), t >= glideSeconds);
        if (t >= pulseSeconds) break;
        co_await eng::endOfFrame();
    }
    // A pulse that ran its course clears its own marks; one that is stopped leaves them to
    // endPulse.
    cut.dismiss();
    clearMarks();
}

void PieceFinder::followPieces(float swell, bool viewSettled) {
    // The mesh outlines share this one material, so setting it once pulses them together; sprite
    // outlines carry their own colour and are set one by one below.
    if (outlineMaterial) outlineMaterial->color.a = faintest + (1 - faintest) * swell;
    int drawn = 0;
    for (auto it = marks.begin(); it != marks.end();) {
        DraggablePiece* piece = it->piece.get();
        if (!piece || !looseAndShown(*piece) || !it->object) {
            // Placed, flown home or filtered out meanwhile: found.
            if (it->object) eng::destroy(*it->object);
            it = marks.erase(it);
            continue;
        }
        const eng::Transform& at = piece->transform();
        it->object->transform().setPosition({at.position().xy(), frontDepth});
        // A mark is dressed once its piece touches the view, provided fewer than mostDrawn marks
        // before it in the list are dressed. It then stays dressed until it is removed.
        if (!it->outline && drawn < mostDrawn && touchesView(*piece)) dress(*it);
        // Pieces passed during the glide are not counted as shown, so a later press can still lead
        // to them.
        if (viewSettled && !it->shown && it->outline && wellInView(*piece)) {
            it->shown = true;
            shownThisRound.emplace_back(piece);
        }
        if (it->outline) {
            ++drawn;
            const float growth = outlineGrowth + outlineSwell * swell;
            // The marks are drawn at the piece's size, whatever the parents it lies under scale.
            const eng::Vec3 drawn = drawnScale(at), own = drawnScale(transform());
            // The mark hangs under this object, whose scale is applied on top: a piece drawn at
            // 0.5 under a finder drawn at 2 needs 0.25.
            const eng::Vec3 scale{drawn.x / own.x, drawn.y / own.y, drawn.z / own.z};
            eng::Vec3 base = scale;
            if (auto* sprite = piece->getComponent<eng::SpriteRenderer>();
                sprite && sprite->sprite && !piece->getComponent<eng::MeshFilter>()) {
                const eng::Vec2 size = sprite->sprite->size();
                // The square outline is one plain sprite for pieces of any size, so the piece's
                // sprite size goes into its scale; a copied mesh has the size already.
                base = {size.x * scale.x, size.y * scale.y, 1};
                if (auto* glow = it->outline->gameObject().getComponent<eng::SpriteRenderer>())
                    glow->color.a = outline.a * (faintest + (1 - faintest) * swell);
            }
            it->outline->setLocalEulerAngles(at.eulerAngles());
            it->outline->setLocalScale({base.x * growth, base.y * growth, base.z});
            it->lifted->setLocalEulerAngles(at.eulerAngles());
            it->lifted->setLocalScale(scale);
            it->lifted->setLocalPosition({0, liftShare * bodySize * swell, 0});
        }
        ++it;
    }
}

// The outline is the piece's own shape in one colour, the lifted copy the piece as it is drawn.
void PieceFinder::dress(Mark& mark) {
    DraggablePiece& piece = *mark.piece;
    eng::SceneObject& glow = mark.object->addChild("Outline");
    glow.transform().setLocalPosition({0, 0, outlineBehind});
    eng::SceneObject& copy = mark.object->addChild("Lifted");
    auto* filter = piece.getComponent<eng::MeshFilter>();
    auto* meshShown = piece.getComponent<eng::MeshRenderer>();
    if (filter && filter->mesh && meshShown) {
        if (!outlineMaterial) outlineMaterial = std::make_shared<eng::Material>();
        outlineMaterial->color = outline;
        // A mesh of its own: the mesh atlas keeps one picture a mesh, and this one is plain.
        glow.addComponent<eng::MeshFilter>().mesh = std::make_shared<eng::Mesh>(*filter->mesh);
        glow.addComponent<eng::MeshRenderer>().sharedMaterial = outlineMaterial;
        // The copy shows the piece's own picture, so unlike the outline it can share the mesh.
        copy.addComponent<eng::MeshFilter>().mesh = filter->mesh;
        copy.addComponent<eng::MeshRenderer>().sharedMaterial = meshShown->sharedMaterial;
    } else if (auto* sprite = piece.getComponent<eng::SpriteRenderer>()) {
        if (!squareOutline)
            squareOutline = eng::Sprite::whole(
                std::make_shared<eng::Texture>(4, 4, eng::Color::white()), {0.5f, 0.5f}, 4);
        auto& glowShown = glow.addComponent<eng::SpriteRenderer>();
        glowShown.sprite = squareOutline;
        glowShown.color = outline;
        glowShown.sortingOrder = sprite->sortingOrder;
        auto& copyShown = copy.addComponent<eng::SpriteRenderer>();
        copyShown.sprite = sprite->sprite;
        copyShown.color = sprite->color;
        copyShown.sortingOrder = sprite->sortingOrder;
    }
    mark.outline = &glow.transform();
    mark.lifted = &copy.transform();
}

void PieceFinder::endPulse() {
    pulse.stop();
    clearMarks();
}

void PieceFinder::clearMarks() {
    for (const Mark& m : marks)
        if (m.object) {
            // Switched off first, so the mark is out of sight even if the destroy takes effect
            // later.
            m.object->setActive(false);
            eng::destroy(*m.object);
        }
    marks.clear();
}

void PieceFinder::showNothingHidden() {
    if (!nothingHidden) return;
    // The old notice is stopped before the new one starts; the other way round, its guard would
    // hide the message just shown.
    notice.stop();
    notice = startRoutine(noticeRoutine(), "NothingHidden");
}

eng::Routine PieceFinder::noticeRoutine() {
    eng::StopGuard hide([this] {
        if (nothingHidden) nothingHidden->setActive(false);
    });
    nothingHidden->setActive(true);
    co_await eng::seconds(noticeSeconds);
    hide.dismiss();
    if (nothingHidden) nothingHidden->setActive(false);
}

void PieceFinder::onUpdate() {
    if (eng::Input::keyDown('f')) Find();
}

void PieceFinder::onDisable() {
    endPulse();
    notice.stop();
    // Hides the message even when no notice is running.
    if (nothingHidden) nothingHidden->setActive(false);
}

const eng::Operations& PieceFinder::operations() const {
    static const eng::Operations ops{
        eng::op("Find", &PieceFinder::Find),
    };
    return ops;
}
