/*
 * Runs the shared eng::FileUtils against fixture folders and temporary ones: how a name becomes a
 * full path, what a read leaves in its output, and which folder is writable. The search folders,
 * the overlay, the writable override and VORN_DATA_DIR are shared by the whole process, so a test
 * sets what it needs and either the fixture or the test itself puts it back. The last test also
 * moves the working directory, to show that folders given by relative names keep their place
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "tests/support/SavedSearchPaths.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Ends in a slash, so folders and expected paths are built by plain joining, as in kSearch +
// "first/" + "both.txt".
const std::string kSearch = std::string(VORN_TEST_FIXTURES) + "/io/search/";

// Every case starts from, and gives back, the folders the program started with.
class FileUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        const char* dataDir = std::getenv("VORN_DATA_DIR");
        // Copies the text, because the pointer from getenv may stop being valid once a test calls
        // setenv. nullopt keeps an unset variable apart from one set to an empty text, so TearDown
        // can restore either state.
        m_savedDataDir = dataDir ? std::optional<std::string>(dataDir) : std::nullopt;
    }
    void TearDown() override {
        // An empty path drops the override. The overlay folder is not reset here, so a test that
        // sets one has to clear it itself.
        files().setWritablePath("");
        if (m_savedDataDir) setenv("VORN_DATA_DIR", m_savedDataDir->c_str(), 1);
        else unsetenv("VORN_DATA_DIR");
    }
    static eng::FileUtils& files() { return eng::FileUtils::shared(); }

private:
    // Built with the fixture before SetUp and destroyed after TearDown, so it spans the whole
    // test.
    vorn::test::SavedSearchPaths m_usualSearchPaths;
    std::optional<std::string> m_savedDataDir;
};

TEST_F(FileUtilsTest, SearchesTheBuildTreeAssetsBeforeTheSourceAssets) {
    const auto& folders = files().getSearchPaths();
    ASSERT_EQ(folders.size(), 2u);
    // The closing "" gives the path a trailing slash, and the normal form folds the two steps up:
    // fixtures at /src/tests/fixtures would give /src/assets/.
    const fs::path sourceAssets = (fs::path(VORN_TEST_FIXTURES) / ".." / ".." / "assets" / "").lexically_normal();
    EXPECT_EQ(fs::path(folders[1]).lexically_normal(), sourceAssets) << folders[1];
    EXPECT_NE(folders[0], folders[1]);
    // "assets/" is seven characters long. For a shorter folder the subtraction would wrap around
    // and substr would throw.
    for (const auto& folder : folders) EXPECT_EQ(folder.substr(folder.size() - 7), "assets/");
}

struct LookupCase {
    std::vector<std::string> folders;
    const char* name;
    const char* foundIn;  // folder under the search fixtures, or "" for not found
    const char* text;
};

TEST_F(FileUtilsTest, TheFirstFolderHoldingANameWins) {
    // One folder is written with its slash and the others without, and both spellings must give
    // the same joined path.
    const std::vector<std::string> firstThenSecond = {kSearch + "first", kSearch + "second/"};
    const std::vector<std::string> secondThenFirst = {kSearch + "second", kSearch + "first"};
    const LookupCase cases[] = {
        {firstThenSecond, "both.txt", "first/", "first\n"},
        {secondThenFirst, "both.txt", "second/", "second\n"},
        {firstThenSecond, "only_second.txt", "second/", "second only\n"},
        {secondThenFirst, "only_first.txt", "first/", "first only\n"},
        {firstThenSecond, "nowhere.txt", "", ""},
        {firstThenSecond, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " searched from " + c.folders.front());
        files().setSearchPaths(c.folders);
        const std::string expected = *c.foundIn ? kSearch + c.foundIn + c.name : "";
        EXPECT_EQ(files().fullPathForFilename(c.name), expected);
        EXPECT_EQ(files().isFileExist(c.name), *c.foundIn != '\0');
        // Starts with old text, so the comparison below also shows that a failed read empties the
        // string.
        std::string text = "stale";
        EXPECT_EQ(files().readText(c.name, text), *c.foundIn != '\0');
        EXPECT_EQ(text, c.text);
    }
}

// Each folder's overlay ("lang/en/") stands in for that folder's own file of the same name.
TEST_F(FileUtilsTest, TheOverlayFolderOfEachSearchFolderIsLookedInFirst) {
    files().setSearchPaths({kSearch + "first", kSearch + "second"});
    files().setOverlayFolder("lang/en");
    // only_first.txt is expected straight from first/, so a name the overlay lacks falls back to
    // the folder's own file.
    const struct {
        const char* name;
        const char* expectedIn;
    } cases[] = {
        {"both.txt", "first/lang/en/"},
        {"only_first.txt", "first/"},
        {"only_second.txt", "second/lang/en/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files().fullPathForFilename(c.name), kSearch + c.expectedIn + c.name);
    }
    // Needed for the tests that follow, and shows that the plain file is found again at once.
    files().setOverlayFolder("");
    EXPECT_EQ(files().fullPathForFilename("both.txt"), kSearch + "first/both.txt");
}

TEST_F(FileUtilsTest, AbsoluteNamesBypassTheSearchFolders) {
    // second/ has a both.txt as well, so a search would answer with that one and not with the file
    // in first/.
    files().setSearchPaths({kSearch + "second"});
    const std::string absolute = kSearch + "first/both.txt";
    EXPECT_EQ(files().fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files().fullPathForFilename(kSearch + "first/nowhere.txt"), "");
    // The old bytes must be replaced by a good read, not added to, and cleared by a failed one.
    std::vector<unsigned char> bytes = {1, 2, 3};
    EXPECT_TRUE(files().readBytes(absolute, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "first\n");
    EXPECT_FALSE(files().readBytes(kSearch + "first", bytes)) << "a folder is not a readable file";
    EXPECT_TRUE(bytes.empty());
}

TEST_F(FileUtilsTest, ResolvesNamesRelativeToTheFileThatMentionsThem) {
    struct Case {
        const char* name;
        const char* relativeTo;
        const char* expected;
    };
    const Case cases[] = {
        {"enemy_sheet.plist", "enemys/enemy_animations.xml", "enemys/enemy_sheet.plist"},
        {"../dropitems/dropitems.plist", "enemys/enemy_animations.xml", "dropitems/dropitems.plist"},
        {"sheets/a.plist", "pack.xml", "sheets/a.plist"},
        {"a.plist", "/data/assets/gears/pack.xml", "/data/assets/gears/a.plist"},
        {"/elsewhere/a.plist", "gears/pack.xml", "/elsewhere/a.plist"},
    };
    // The name is taken from the folder of the mentioning file and steps up are folded: "enemys/"
    // with "../dropitems/dropitems.plist" gives "dropitems/dropitems.plist". An absolute name
    // stays as it is.
    for (const auto& c : cases) {
        EXPECT_EQ(files().fullPathFromRelativeFile(c.name, c.relativeTo), c.expected) << c.name << " from " << c.relativeTo;
    }
}

TEST_F(FileUtilsTest, WritablePathPrefersTheOverrideThenTheEnvironment) {
    const vorn::test::TempDir fromEnvironment;
    const vorn::test::TempDir fromHost;
    // Two levels are missing here, so making just the last folder would not be enough.
    const std::string nested = (fromHost.path() / "saves" / "deeper").string();
    setenv("VORN_DATA_DIR", fromEnvironment.path().c_str(), 1);

    EXPECT_EQ(files().getWritablePath(), fromEnvironment.path().string() + "/");

    files().setWritablePath(nested);
    EXPECT_EQ(files().getWritablePath(), nested + "/");
    EXPECT_TRUE(fs::is_directory(nested)) << "the writable folder is created when missing";

    files().setWritablePath("");
    EXPECT_EQ(files().getWritablePath(), fromEnvironment.path().string() + "/");
}

}  // namespace

// A folder named relative to the working directory means that folder for good: full paths are
// absolute, so reading a found name does not look it up in the folders again, and moving to
// another working directory later still finds the same folders.
TEST_F(FileUtilsTest, RelativeFoldersAreTakenFromTheWorkingDirectoryWhenSet) {
    const vorn::test::TempDir here;
    const fs::path before = fs::current_path();
    // Without the recursive option, fs::copy takes the files of the folder but not its subfolders,
    // so no overlay comes along.
    fs::copy(kSearch + "first", here.path() / "assets");
    fs::current_path(here.path());
    files().setSearchPaths({"assets"});
    setenv("VORN_DATA_DIR", "from-environment", 1);
    // Has to be read before the override below, which would hide the environment, and while the
    // working directory is still the temporary folder.
    const std::string fromEnvironment = files().getWritablePath();
    files().setWritablePath("saves");
    // Moved back before the lookups, so a folder kept as a relative name would now point to the
    // wrong place and fail the checks.
    fs::current_path(before);

    const std::string found = files().fullPathForFilename("both.txt");
    EXPECT_EQ(found, (here.path() / "assets" / "both.txt").string());
    std::string text;
    EXPECT_TRUE(files().readText(found, text));
    EXPECT_EQ(text, "first\n");
    EXPECT_EQ(files().getWritablePath(), (here.path() / "saves").string() + "/");
    EXPECT_EQ(fromEnvironment, (here.path() / "from-environment").string() + "/");
}
