#pragma once
// A read-only XML tree for the game's language files: elements with their
// attributes and text; comments, declarations and processing instructions
// are left out. No DTD is read and no entity other than the five built-in
// ones and character references is expanded.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

struct XmlNode {
    enum class Kind { Element, Declaration, Comment };
    Kind kind = Kind::Element;
    std::string name;
    // The whole inner text: every text and CDATA section below this element,
    // in document order.
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlNode> children; // elements only

    // The first child element of that name, or null.
    const XmlNode* child(std::string_view name) const;
    // Empty when the attribute is missing.
    std::string_view attribute(std::string_view name) const;
};

// The document element; nullopt on malformed text, with "line N: reason" in `error`.
std::optional<XmlNode> parseXml(std::string_view text, std::string* error = nullptr);

// The document's first node, which is a declaration or a comment when one
// comes before the root element (such a node has no children).
std::optional<XmlNode> firstNode(std::string_view text, std::string* error = nullptr);

} // namespace eng
