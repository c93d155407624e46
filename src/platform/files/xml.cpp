/*
 * Parses text with pugixml and copies the wanted node into an XmlNode tree that owns its strings,
 * so the result outlives the parser's document. Both entry points load, choose a node and copy it,
 * and differ in the node kinds they keep. A failure at any of these steps gives nullopt and, when
 * the caller passed `error`, a reason.
 */
#include "platform/files/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace eng {

namespace {

// Deeper documents are refused rather than risk the stack while copying.
constexpr int maxDepth = 256;

// Copies depth first. The root is depth 0, so an element at depth 256 is still copied and one at
// 257 stops the whole copy; `to` is then half filled and the caller drops it.
bool copyElement(const pugi::xml_node& from, XmlNode& to, int depth) {
    if (depth > maxDepth) return false;
    to.name = from.name();
    for (const auto& attribute : from.attributes())
        to.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& node : from.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            to.text += node.value();
        } else if (node.type() == pugi::node_element) {
            // This reference stays good during the recursion, which adds to the child's own list
            // and not to this one.
            XmlNode& child = to.children.emplace_back();
            if (!copyElement(node, child, depth + 1)) return false;
            // Added once the child is complete, so its text falls in its place: <a>x<b>y</b>z</a>
            // gives a the text "xyz".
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

// The view points into this node's own string, so it must not outlive the node. A missing
// attribute and one with an empty value look the same.
std::string_view XmlNode::attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return value;
    return {};
}

namespace {

// The empty node returned on success is just a sign that `document` is filled; callers test it and
// throw it away.
std::optional<XmlNode> load(pugi::xml_document& document, std::string_view text, unsigned options,
                            std::string* error) {
    const auto result =
        document.load_buffer(text.data(), text.size(), options, pugi::encoding_auto);
    if (result) return XmlNode{};
    if (error) {
        const auto offset =
            std::min<std::size_t>(static_cast<std::size_t>(result.offset), text.size());
        const auto line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
        *error = "line " + std::to_string(line) + ": " + result.description();
    }
    return std::nullopt;
}

std::optional<XmlNode> fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

std::optional<XmlNode> copied(const pugi::xml_node& root, std::string* error) {
    XmlNode out;
    if (!copyElement(root, out, 0))
        return fail(error, "elements nested deeper than " + std::to_string(maxDepth) + " levels");
    return out;
}

} // namespace

std::optional<XmlNode> parseXml(std::string_view text, std::string* error) {
    pugi::xml_document document;
    if (!load(document, text, pugi::parse_default, error)) return std::nullopt;
    const pugi::xml_node root = document.document_element();
    if (!root) return fail(error, "line 1: no root element");
    return copied(root, error);
}

std::optional<XmlNode> firstNode(std::string_view text, std::string* error) {
    pugi::xml_document document;
    if (!load(document, text, pugi::parse_default | pugi::parse_declaration | pugi::parse_comments,
              error))
        return std::nullopt;
    // With these options declarations and comments stay in the tree, so <!--a--><r/> gives a
    // Comment whose text is "a", while parseXml would give r.
    const pugi::xml_node first = document.first_child();
    if (!first) return fail(error, "line 1: no root element");
    if (first.type() == pugi::node_declaration) {
        XmlNode out;
        out.kind = XmlNode::Kind::Declaration;
        out.name = first.name();
        for (const auto& attribute : first.attributes())
            out.attributes.emplace_back(attribute.name(), attribute.value());
        return out;
    }
    if (first.type() == pugi::node_comment) {
        XmlNode out;
        out.kind = XmlNode::Kind::Comment;
        out.text = first.value();
        return out;
    }
    return copied(first, error);
}

} // namespace eng
