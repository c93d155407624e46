/*
 * Feeds short XML texts to parseXml and firstNode and checks the tree or the refusal that comes
 * back. A good text gives a node whose name, attributes, text and children are then read; a bad
 * one gives a result that tests false and, if the caller passed a string, a message in it. The
 * cases share no state, so their order does not matter.
 */
#include "platform/files/xml.h"

#include <gtest/gtest.h>

using eng::parseXml;

TEST(Xml, ReadsElementsAttributesAndInnerText) {
    const auto root = parseXml(R"(<?xml version="1.0" encoding="utf-8"?>
<resources lang="sr">
  <!-- a comment is not a child -->
  <string name="play">Igraj</string>
  <string>Tom &amp; Jerry\nnext</string>
  <string><![CDATA[<b>bold</b>]]></string>
  <group>one <i>two</i> three</group>
</resources>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "resources");
    EXPECT_EQ(root->attribute("lang"), "sr");
    EXPECT_EQ(root->attribute("missing"), "");
    ASSERT_EQ(root->children.size(), 4u);
    EXPECT_EQ(root->children[0].text, "Igraj");
    EXPECT_EQ(root->children[0].attribute("name"), "play");
    // The raw string holds a backslash and an n, not a line break, and both must come through
    // unchanged; only the entity is decoded.
    EXPECT_EQ(root->children[1].text, "Tom & Jerry\\nnext");
    EXPECT_EQ(root->children[2].text, "<b>bold</b>");
    // An element's text takes in that of its nested elements in document order: "one ", "two", "
    // three".
    EXPECT_EQ(root->children[3].text, "one two three");
    ASSERT_NE(root->child("group"), nullptr);
    EXPECT_EQ(root->child("group")->child("i")->text, "two");
    EXPECT_EQ(root->child("nothing"), nullptr);
}

TEST(Xml, MalformedTextGivesTheLineOfTheFault) {
    std::string error;
    EXPECT_FALSE(parseXml("<root>\n  <a>\n  </b>\n</root>", &error));
    // Searching backwards from position 0 can match only at the front, so this asks for a prefix;
    // the wrong closing tag stands on the third line.
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    EXPECT_FALSE(parseXml("", &error));
    EXPECT_FALSE(parseXml("just text", &error));
}

TEST(Xml, DeclaredEntitiesAreNotExpanded) {
    const auto root = parseXml(R"(<!DOCTYPE r [
  <!ENTITY secret SYSTEM "file:///etc/passwd">
  <!ENTITY lol "lollollollollollollol">
]>
<r>&secret;&lol;</r>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text.find("root:"), std::string::npos);
    EXPECT_EQ(root->text.find("lollol"), std::string::npos);
}

TEST(Xml, DeepNestingIsRefusedNotACrash) {
    // Opens and closes the same number of tags, so the text is well formed and depth alone can be
    // the reason for a refusal.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<a>";
        for (int i = 0; i < depth; ++i)
            text += "</a>";
        return text;
    };
    EXPECT_TRUE(parseXml(nested(100)));
    std::string error;
    EXPECT_FALSE(parseXml(nested(100000), &error));
    EXPECT_NE(error.find("nested"), std::string::npos) << error;
}

TEST(Xml, TheFirstNodeIsTheDeclarationOrCommentWhenOneLeads) {
    auto plain = eng::firstNode("<texts><t>a</t><t>b</t></texts>");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->kind, eng::XmlNode::Kind::Element);
    EXPECT_EQ(plain->children.size(), 2u);

    auto declared = eng::firstNode("<?xml version=\"1.0\"?>\n<texts><t>a</t></texts>");
    ASSERT_TRUE(declared);
    EXPECT_EQ(declared->kind, eng::XmlNode::Kind::Declaration);
    EXPECT_TRUE(declared->children.empty());

    auto commented = eng::firstNode("<!-- note --><texts/>");
    ASSERT_TRUE(commented);
    EXPECT_EQ(commented->kind, eng::XmlNode::Kind::Comment);

    std::string error;
    EXPECT_FALSE(eng::firstNode("<texts>", &error));
    EXPECT_FALSE(error.empty());
}
