/*
 * Parses XML text with pugixml and copies its elements into XmlNode values that own their strings,
 * so the result outlives the parser's document. Failures come back as an empty optional, with a
 * reason if the caller passed a place for it.
 */
#include "platform/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace eng {

namespace {

// Deeper documents are refused rather than risk the stack while copying.
constexpr int maxDepth = 256;

bool copyElement(const pugi::xml_node& from, XmlNode& to, int depth) {
    // The root has depth 0, so an element at depth 256 is still copied and one at 257 fails the
    // whole document.
    if (depth > maxDepth) return false;
    to.name = from.name();
    for (const auto& attribute : from.attributes())
        to.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& node : from.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            to.text += node.value();
        } else if (node.type() == pugi::node_element) {
            XmlNode& child = to.children.emplace_back();
            if (!copyElement(node, child, depth + 1)) return false;
            // Nested text joins the parent's in document order: x, then a child holding y, then z
            // gives the parent "xyz" and the child "y".
            to.text += child.text;
        }
    }
    return true;
}

} // namespace

const XmlNode* XmlNode::child(std::string_view childName) const {
    auto found = std::find_if(children.begin(), children.end(),
                              [childName](const XmlNode& c) { return c.name == childName; });
    return found == children.end() ? nullptr : &*found;
}

// The view points into this node's own string. A missing attribute and an empty one look alike to
// the caller.
std::string_view XmlNode::attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return value;
    return {};
}

std::optional<XmlNode> parseXml(std::string_view text, std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<XmlNode> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        const auto offset =
            std::min<std::size_t>(static_cast<std::size_t>(result.offset), text.size());
        const auto line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
        return fail("line " + std::to_string(line) + ": " + result.description());
    }
    const pugi::xml_node root = document.document_element();
    if (!root) return fail("line 1: no root element");
    XmlNode out;
    if (!copyElement(root, out, 0))
        return fail("elements nested deeper than " + std::to_string(maxDepth) + " levels");
    return out;
}

} // namespace eng
