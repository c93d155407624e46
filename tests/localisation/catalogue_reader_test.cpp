/*
 * Feeds small catalogue texts to readCatalogue and compares the whole resulting table, so a stray
 * entry fails as surely as a missing one. One list of cases holds input that is read to its end,
 * the other input that raises CatalogueError. Both rest on the same rule: an entry is held back
 * after its msgstr line and reaches the table only when a following line closes it. For errors,
 * the line number, the source name in the message and the entries stored before the error are
 * checked too.
 */
#include "localisation/catalogue_reader.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TextTable read(const std::string& text) {
    TextTable table;
    readCatalogue(text, table, "test");
    return table;
}

struct Case {
    const char* what;
    std::string file;
    TextTable expected;
};

TEST(CatalogueReader, FollowsTheLineRules) {
    // Traced for A with text x: the first blank line stores x, a line "first" then replaces it,
    // and "second" is joined to give "first\nsecond". A second blank line counts as an empty text
    // line, so it replaces x with nothing. Keys and texts lose their last character unseen, which
    // is why an unclosed "AB gives A.
    const Case cases[] = {
        {"an empty file", "", {}},
        {"an entry closed by a blank line", "msgid \"A\"\nmsgstr \"x\"\n\n", {{"A", "x"}}},
        {"no line after msgstr adds nothing", "msgid \"A\"\nmsgstr \"x\"\n", {}},
        {"nor does a last line without its ending", "msgid \"A\"\nmsgstr \"x\"", {}},
        {"a text line after the closing blank replaces the text",
         "msgid \"A\"\nmsgstr \"x\"\n\nline of text\n",
         {{"A", "line of text"}}},
        {"further lines join it, one line feed between",
         "msgid \"A\"\nmsgstr \"x\"\n\nfirst\nsecond\n",
         {{"A", "first\nsecond"}}},
        {"a second blank line empties it", "msgid \"A\"\nmsgstr \"x\"\n\n\n", {{"A", ""}}},
        {"an entry followed at once by msgid is dropped",
         "msgid \"A\"\nmsgstr \"x\"\nmsgid \"B\"\nmsgstr \"y\"\n\n",
         {{"B", "y"}}},
        {"a written backslash-n stays two characters",
         "msgid \"A\"\nmsgstr \"one\\ntwo\"\n\n",
         {{"A", "one\\ntwo"}}},
        {"inner quotes and backslashes stay",
         "msgid \"say \"hi\"\"\nmsgstr \"\\\"\"\n\n",
         {{"say \"hi\"", "\\\""}}},
        {"only the last character is taken off, quote or not",
         "msgid \"AB\nmsgstr \"xy\n\n",
         {{"A", "x"}}},
        {"CR LF and CR end lines too",
         "msgid \"A\"\r\nmsgstr \"x\"\r\n\r\nmsgid \"B\"\rmsgstr \"y\"\r\r",
         {{"A", "x"}, {"B", "y"}}},
        {"a comment line closes an entry like a blank one",
         "msgid \"A\"\nmsgstr \"x\"\n# note\n",
         {{"A", "x"}}},
        {"an empty key and text", "msgid \"\"\nmsgstr \"\"\n\n", {{"", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.file), c.expected);
    }
}

// Lines count from 1, and kept is what the table must still hold after the error.
struct ErrorCase {
    const char* what;
    std::string file;
    int line;
    TextTable kept;
};

TEST(CatalogueReader, RaisesAtTheOffendingLineAndKeepsWhatCameBefore) {
    const ErrorCase cases[] = {
        {"a text line before the first msgid", "hello\nmsgid \"A\"\nmsgstr \"x\"\n\n", 1, {}},
        {"a blank line before the first msgid", "\nmsgid \"A\"\n", 1, {}},
        {"msgstr before any msgid, then a blank", "msgstr \"x\"\n\n", 2, {}},
        {"a key that is defined twice",
         "msgid \"A\"\nmsgstr \"x\"\n\nmsgid \"B\"\nmsgstr \"y\"\n\nmsgid \"A\"\nmsgstr \"z\"\n\n",
         9,
         {{"A", "x"}, {"B", "y"}}},
        {"a text line straight after msgid, then a blank",
         "msgid \"A\"\nfree text\n\n",
         3,
         {{"A", "free text"}}},
        {"a msgid line with nothing after its quote",
         "msgid \"A\"\nmsgstr \"x\"\n\nmsgid \"\n",
         4,
         {{"A", "x"}}},
        {"a msgstr line with nothing after its quote", "msgid \"A\"\nmsgstr \"\n", 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The table lives outside the try block so that its contents can be examined after the
        // exception.
        TextTable table;
        try {
            readCatalogue(c.file, table, "Languages/local_test");
            // This records a failure without leaving the loop, so the table is still compared and
            // the later cases still run.
            ADD_FAILURE() << "no error";
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.line, c.line);
            EXPECT_NE(
                std::string(e.what()).find("Languages/local_test line " + std::to_string(c.line)),
                std::string::npos)
                << e.what();
        }
        EXPECT_EQ(table, c.kept);
    }
}

} // namespace
