/*
 * Checks how resources are found by name below an assets folder, and how that folder is chosen.
 * The fixture fills a temporary folder, makes it the root and clears the root afterwards, because
 * the root is static and would otherwise carry over into later tests.
 */
#include "platform/files/resources.h"

#include "platform/base/log.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using eng::LogCapture;
using eng::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path assets = folder / "assets";

    void add(const std::string& relative, const std::string& content) {
        folder.write("assets/" + relative, content);
    }

    void SetUp() override {
        add("Languages/local_en.txt", "msgid \"Play\"\nmsgstr \"Play\"\n");
        // Has the same name as the text file above, so loading without an extension must prefer
        // .txt to .xml.
        add("Languages/local_en.xml", "<not-this/>");
        add("Lokalizacija/local_sr.xml", "\xEF\xBB\xBF<root/>");
        // The length is given because the content holds a zero byte, at which a plain literal
        // would be cut off.
        add("prevodi/1.png", std::string("\x89PNG\0\1", 6));
        // A file with exactly the requested name wins over the one with .txt added.
        add("plain", "exact name");
        add("plain.txt", "not this");
        Resources::setRoot(assets);
    }
    void TearDown() override { Resources::setRoot({}); }
};

} // namespace

TEST_F(ResourcesTest, TextIsFoundByItsNameWithoutExtension) {
    EXPECT_EQ(Resources::loadText("Languages/local_en"), "msgid \"Play\"\nmsgstr \"Play\"\n");
    EXPECT_EQ(Resources::loadText("plain"), "exact name");
    EXPECT_EQ(Resources::loadText("Lokalizacija/local_sr"), "<root/>"); // byte order mark dropped
    EXPECT_EQ(Resources::loadText("Languages/local_xx"), std::nullopt);
    EXPECT_EQ(Resources::loadText("Languages"), std::nullopt); // a folder is no resource

    EXPECT_EQ(Resources::find("prevodi/1", {".jpg", ".png"}), assets / "prevodi/1.png");
    // Without a list of extensions an image is not found.
    EXPECT_EQ(Resources::find("prevodi/1"), std::nullopt);
    const auto bytes = Resources::loadBytes("Lokalizacija/local_sr");
    ASSERT_TRUE(bytes);
    // Three bytes of byte order mark and seven of "<root/>": only loading as text drops the mark.
    EXPECT_EQ(bytes->size(), 10u); // bytes are kept as they are
}

TEST_F(ResourcesTest, PathsLeavingTheAssetsFolderAreRefused) {
    // The file exists, so an empty result for the paths that lead to it comes from the refusal and
    // not from a missing file.
    folder.write("outside.txt", "secret");
    for (const char* path : {"../outside", "Languages/../../outside", "/etc/passwd", "a/..", ""}) {
        LogCapture log;
        EXPECT_EQ(Resources::loadText(path), std::nullopt) << path;
        EXPECT_TRUE(log.contains("Refused resource path")) << path;
    }
    EXPECT_EQ(Resources::loadText("Languages/./local_en"),
              Resources::loadText("Languages/local_en"));
}

TEST_F(ResourcesTest, RootDefaultsToTheEnvironment) {
    ScopedEnv env{"JIGSAW_ASSETS", "/opt/jigsaw/assets"};
    // An empty root makes the next lookup of the root turn to the environment variable.
    Resources::setRoot({});
    EXPECT_EQ(Resources::root(), "/opt/jigsaw/assets");
}

TEST_F(ResourcesTest, BesideTheExecutableTheBuildTreeComesBeforeTheInstalledFolder) {
    const auto bin = folder / "prefix/bin";
    std::filesystem::create_directories(bin);
    EXPECT_EQ(Resources::besideExecutable(bin), std::nullopt);
    // Paths are compared part by part, so any ".." must be resolved before comparing.
    const auto installed = (bin / JIGSAW_INSTALLED_ASSETS).lexically_normal();
    std::filesystem::create_directories(installed);
    EXPECT_EQ(Resources::besideExecutable(bin), installed);
    // Both folders exist now, and the one directly beside the executable wins.
    std::filesystem::create_directories(bin / "assets");
    EXPECT_EQ(Resources::besideExecutable(bin), bin / "assets");
}
