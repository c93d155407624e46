#pragma once
// Which label of the scenes "GamePage" and "GalleryPage" shows which text of
// the XML language file, in which form, and the text sizes some languages need.
#include <span>
#include <string_view>
#include <utility>

enum class TextForm {
    Plain,   // a written backslash-n breaks the line
    Upper,   // the same, in upper case
    OneLine, // backslash-n becomes a blank, in upper case
};

struct PageSlot {
    int slot;
    std::string_view object; // the object the label is found on; empty: set by the scene
    int child;               // position of the text among the root's children
    TextForm form;
};

// The character size of the label on `object`, set for language `code`
// before the slots are filled.
struct SizeRule {
    std::string_view code;
    std::string_view object;
    float characterSize;
};

// Character sizes of slots, set for language `code` right after slot
// `afterSlot` is filled.
struct SlotSizeRule {
    std::string_view code;
    int afterSlot;
    std::span<const std::pair<int, float>> sizes;
};

struct PageTable {
    std::span<const SizeRule> sizes;
    std::span<const PageSlot> slots; // in the order they are filled
    std::span<const SlotSizeRule> slotSizes;
    // The number of label slots of the scene (one past the highest).
    int slotCount;
};

// Null for a scene without a table.
const PageTable* pageTable(std::string_view sceneName);
