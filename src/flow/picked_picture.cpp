/*
 * Looks pictures up by index in the played set's full images and big variants, and hands out,
 * swaps or releases their sprites. Lookups and replacement throw on a missing set or a bad index,
 * while releasing does nothing then.
 */
#include "flow/picked_picture.h"

#include <stdexcept>
#include <string>

namespace {

Set& played(Set* set) {
    if (!set) throw std::logic_error("No picture set is played");
    return *set;
}

} // namespace

std::shared_ptr<eng::Sprite> PickedPicture::spriteOf(int picture) const {
    const auto& pictures = played(set).setImages;
    if (picture < 0 || picture >= int(pictures.size()))
        throw std::out_of_range("The played set has no picture " + std::to_string(picture));
    std::shared_ptr<eng::Sprite> shown = pictures[size_t(picture)].sprite();
    // An index in range can still yield no sprite, so callers of this method get an exception
    // instead of a null.
    if (!shown)
        throw std::runtime_error("Picture " + std::to_string(picture) + " has not been chosen yet");
    return shown;
}

std::shared_ptr<eng::Sprite> PickedPicture::spriteFor(std::size_t pieces) const {
    constexpr std::size_t largestSmallBoard = 256;
    const auto& big = played(set).bigImages;
    // 256 pieces still use the full image, 257 the big one; a short list or an empty entry falls
    // through to sprite(), which checks the index.
    if (pieces > largestSmallBoard && index >= 0 && index < int(big.size()) &&
        !big[size_t(index)].empty())
        return big[size_t(index)].sprite();
    return sprite();
}

void PickedPicture::release(int picture) const {
    if (!set || picture < 0 || picture >= int(set->setImages.size())) return;
    set->setImages[size_t(picture)].release();
    // The big list may be shorter than setImages, so it needs its own bound.
    if (picture < int(set->bigImages.size())) set->bigImages[size_t(picture)].release();
}

void PickedPicture::replace(int at, std::shared_ptr<eng::Sprite> picture) const {
    auto& pictures = played(set).setImages;
    if (at < 0 || at >= int(pictures.size()))
        throw std::out_of_range("The played set has no place " + std::to_string(at));
    pictures[size_t(at)] = LazyPicture::of(std::move(picture));
    // A picture put in a place has no big variant but itself.
    if (auto& big = played(set).bigImages; at < int(big.size())) big[size_t(at)] = LazyPicture{};
}

void PickedPicture::letGo(bool played) const {
    for (const auto& preview : previews)
        if (preview) preview->sprite = nullptr;
    // The parameter hides the helper played() here.
    if (!played) release(index);
}
