/*
 * Tests eng::UserDefault, the store of typed values that is saved as UserDefault.json in the
 * writable folder. Setters change memory, flush writes the file and reload reads it again, so most
 * of the tests go through set, flush, reload and get to show what really reached the disk. The
 * store is one shared object: the fixture points it at a fresh folder and reloads it before each
 * test. The rest covers grouped flushes, reads under another type, damaged files, failed writes
 * and the flush listener.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string fileText(const fs::path& path) {
    // A missing file reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename());
    // A directory is listed in no fixed order, so the names are sorted to be compared and indexed.
    std::sort(found.begin(), found.end());
    return found;
}

template <class T>
bool sameBits(T a, T b) {
    // Compares bytes because == would take -0.0 for 0.0 and would never find a NaN equal to
    // itself.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Each case gets its own empty data folder and a store loaded from it.
class UserDefaultTest : public testing::Test {
protected:
    void SetUp() override { useFolder(m_data); }
    void TearDown() override { eng::FileUtils::shared().setWritablePath(""); }

    void useFolder(const vorn::test::TempDir& folder) {
        // The folder has to be set before the reload, which would otherwise load the store of the
        // previous one.
        eng::FileUtils::shared().setWritablePath(folder.path().string());
        store().reload();
    }
    static eng::UserDefault& store() { return eng::UserDefault::shared(); }
    const fs::path& data() const { return m_data.path(); }

    vorn::test::TempDir m_data;
};

TEST_F(UserDefaultTest, AFreshInstallReadsTheCallersDefaultsAndWritesNothing) {
    EXPECT_EQ(store().getIntegerForKey("user_gold_tag", 0), 0);
    EXPECT_EQ(store().getIntegerForKey("tNumGK", 1), 1);
    EXPECT_EQ(store().getIntegerForKey("Lid", -9), -9);
    EXPECT_TRUE(store().getBoolForKey("firstGuid1", true));
    EXPECT_FLOAT_EQ(store().getFloatForKey("volume", 0.5f), 0.5f);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("best", 2.25), 2.25);
    EXPECT_EQ(store().getStringForKey("name", "nobody"), "nobody");
    // With nothing changed a flush still succeeds, but it must not create a file. The reads above
    // must not have stored their defaults either.
    EXPECT_TRUE(store().flush());
    EXPECT_TRUE(filesIn(data()).empty());
}

TEST_F(UserDefaultTest, ValuesSurviveAFlushAndReloadExactly) {
    // Edge values: negative zero, the largest float, the smallest one above zero, and infinity,
    // for which JSON has no number.
    const float floats[] = {0.1f, -0.0f, 3.4028235e38f, 1.0e-45f, std::numeric_limits<float>::infinity()};
    // The NaN has to stay last, because the checks below leave out the last entry and test it on
    // its own.
    const double doubles[] = {M_PI, -0.0, 1e-310, -1.7976931348623157e308, std::numeric_limits<double>::quiet_NaN()};
    const std::string strings[] = {"", "塔防 玩家一号", "quote \" backslash \\ newline \n tab \t", "\xF0\x9F\x8E\xAF"};
    const int integers[] = {0, -5, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    auto key = [](const char* kind, std::size_t index) { return std::string(kind) + std::to_string(index); };

    for (std::size_t i = 0; i < std::size(floats); ++i) store().setFloatForKey(key("f", i), floats[i]);
    for (std::size_t i = 0; i < std::size(doubles); ++i) store().setDoubleForKey(key("d", i), doubles[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) store().setStringForKey(key("s", i), strings[i]);
    for (std::size_t i = 0; i < std::size(integers); ++i) store().setIntegerForKey(key("i", i), integers[i]);
    store().setBoolForKey("on", true);
    store().setBoolForKey("off", false);
    ASSERT_TRUE(store().flush());
    // Drops what is in memory, so the values below come from the file.
    store().reload();

    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // The fallback 7 is in none of the lists, so a lost key cannot pass as a stored value.
        EXPECT_TRUE(sameBits(store().getFloatForKey(key("f", i), 7.0f), floats[i])) << floats[i];
    }
    for (std::size_t i = 0; i < std::size(doubles) - 1; ++i) {
        EXPECT_TRUE(sameBits(store().getDoubleForKey(key("d", i), 7.0), doubles[i])) << doubles[i];
    }
    // Just being a NaN is asked for, not the same bits.
    EXPECT_TRUE(std::isnan(store().getDoubleForKey(key("d", std::size(doubles) - 1), 7.0)));
    for (std::size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(store().getStringForKey(key("s", i), "x"), strings[i]);
    for (std::size_t i = 0; i < std::size(integers); ++i) EXPECT_EQ(store().getIntegerForKey(key("i", i), 7), integers[i]);
    // The fallbacks are the opposite of the stored values, so a missing key would fail here.
    EXPECT_TRUE(store().getBoolForKey("on", false));
    EXPECT_FALSE(store().getBoolForKey("off", true));
    EXPECT_EQ(filesIn(data()), std::vector<fs::path>{"UserDefault.json"}) << "no temporary file is left behind";
}

TEST_F(UserDefaultTest, OnlyFlushedChangesLastAndEachFolderHasItsOwnStore) {
    store().setIntegerForKey("user_gold_tag", 300);
    ASSERT_TRUE(store().flush());
    // This change and the next are not flushed, so the reload must bring back 300 and forget
    // tag4sound.
    store().setIntegerForKey("user_gold_tag", -5);
    store().setBoolForKey("tag4sound", true);
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("user_gold_tag", 0), 300);
    EXPECT_FALSE(store().getBoolForKey("tag4sound", false));

    const vorn::test::TempDir otherPlayer;
    useFolder(otherPlayer);
    EXPECT_EQ(store().getIntegerForKey("user_gold_tag", 0), 0);
    store().setIntegerForKey("user_gold_tag", 9);
    ASSERT_TRUE(store().flush());
    useFolder(m_data);
    EXPECT_EQ(store().getIntegerForKey("user_gold_tag", 0), 300);
}

// What a group changes reaches the file in one write at the end of the outermost group, so a
// crash inside it leaves the file as it was before.
TEST_F(UserDefaultTest, FlushesInsideAGroupWaitForItsEndAndWriteEverythingAtOnce) {
    const fs::path file = data() / "UserDefault.json";
    store().setIntegerForKey("tNumGK", 3);
    ASSERT_TRUE(store().flush());
    // Holds tNumGK 3 alone, and is compared with the file while the group is still open.
    const std::string before = fileText(file);
    {
        // Needs a name: an unnamed group would end at the semicolon and hold nothing back.
        const eng::UserDefault::FlushGroup win;
        store().setIntegerForKey("GKZJ3", 2);
        // Reports success although the write is only put off, so callers inside a group cannot
        // take true to mean saved.
        EXPECT_TRUE(store().flush());
        {
            // The end of this inner group must not write, as the outer one is still open.
            const eng::UserDefault::FlushGroup payout;
            store().setIntegerForKey("user_gold_tag", 150);
            EXPECT_TRUE(store().flush());
        }
        store().setIntegerForKey("tNumGK", 4);
        EXPECT_TRUE(store().flush());
        EXPECT_EQ(fileText(file), before) << "nothing is written before the outer group ends";
    }
    EXPECT_EQ(filesIn(data()), std::vector<fs::path>{"UserDefault.json"});
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("GKZJ3", 0), 2);
    EXPECT_EQ(store().getIntegerForKey("user_gold_tag", 0), 150);
    EXPECT_EQ(store().getIntegerForKey("tNumGK", 0), 4);
}

TEST_F(UserDefaultTest, ReadingAKeyOfAnotherTypeConvertsNumbersButNeverText) {
    struct Case {
        const char* stored;
        std::function<void()> set;
        std::function<bool()> readsAsExpected;
    };
    // The lambdas capture this reference by reference, which holds because they run only inside
    // this test.
    auto& s = store();
    // The cases share one key, so each also replaces a value that may be of another type. Numbers
    // convert: -2.9 is cut towards zero to -2, and true reads as 1. What cannot be converted gives
    // the caller's fallback: 1e12 does not fit an int and gives 4, and the text "12" is not parsed
    // and gives 3.
    const Case cases[] = {
        {"int 7 as bool", [&] { s.setIntegerForKey("k", 7); }, [&] { return s.getBoolForKey("k", false); }},
        {"int 7 as double", [&] { s.setIntegerForKey("k", 7); }, [&] { return s.getDoubleForKey("k", 0) == 7.0; }},
        {"int 7 as string", [&] { s.setIntegerForKey("k", 7); }, [&] { return s.getStringForKey("k", "def") == "def"; }},
        {"real -2.9 as int", [&] { s.setDoubleForKey("k", -2.9); }, [&] { return s.getIntegerForKey("k", 0) == -2; }},
        {"real 1e12 as int", [&] { s.setDoubleForKey("k", 1e12); }, [&] { return s.getIntegerForKey("k", 4) == 4; }},
        {"real 0 as bool", [&] { s.setFloatForKey("k", 0.0f); }, [&] { return !s.getBoolForKey("k", true); }},
        {"bool as int", [&] { s.setBoolForKey("k", true); }, [&] { return s.getIntegerForKey("k", 0) == 1; }},
        {"text 12 as int", [&] { s.setStringForKey("k", "12"); }, [&] { return s.getIntegerForKey("k", 3) == 3; }},
        {"text true as bool", [&] { s.setStringForKey("k", "true"); }, [&] { return !s.getBoolForKey("k", false); }},
    };
    // Each case is read twice, first from memory and then from the file, so the stored type must
    // survive saving as well.
    for (const auto& c : cases) {
        c.set();
        EXPECT_TRUE(c.readsAsExpected()) << c.stored;
        ASSERT_TRUE(s.flush());
        s.reload();
        EXPECT_TRUE(c.readsAsExpected()) << c.stored << " after a reload";
    }
}

TEST_F(UserDefaultTest, AHandWrittenStoreIsReadAndItsUnknownEntriesAreDropped) {
    fs::copy_file(std::string(VORN_TEST_FIXTURES) + "/io/store/handwritten.json", data() / "UserDefault.json");
    const vorn::test::LogCapture log;
    store().reload();

    EXPECT_EQ(store().getIntegerForKey("user_gold_tag", 0), 120);
    EXPECT_TRUE(store().getBoolForKey("tag4sound", false));
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("speed", 0), 2.5);
    EXPECT_EQ(store().getStringForKey("name", ""), "玩家");
    // An entry that is dropped or does not fit an int reads like a missing key, with the fallback.
    EXPECT_EQ(store().getIntegerForKey("huge", -1), -1);
    EXPECT_EQ(store().getIntegerForKey("list", -1), -1);
    EXPECT_EQ(log.countContaining("\"list\""), 1);
    EXPECT_EQ(log.countContaining("\"nothing\""), 1);
}

// Takes WithParamInterface and not TestWithParam, which would bring in testing::Test a second time
// beside the one in UserDefaultTest.
class UserDefaultRecovery : public UserDefaultTest, public testing::WithParamInterface<const char*> {};

TEST_P(UserDefaultRecovery, KeepsAnUnreadableStoreAsideAndStartsEmpty) {
    const std::string bad = std::string(VORN_TEST_FIXTURES) + "/io/store/" + GetParam();
    fs::copy_file(bad, data() / "UserDefault.json");
    const vorn::test::LogCapture log;

    store().reload();

    EXPECT_EQ(store().getIntegerForKey("user_gold_tag", 0), 0);
    // Must stop the test on failure, because the first line is read further down.
    ASSERT_EQ(log.lines().size(), 1u);
    const std::vector<fs::path> files = filesIn(data());
    ASSERT_EQ(files.size(), 2u);
    // UserDefault.json sorts first, being the start of the longer name, so the file kept aside is
    // at index 1.
    const fs::path keptAside = files[1];
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // name begins with the prefix.
    EXPECT_EQ(keptAside.string().rfind("UserDefault.json.corrupt-", 0), 0u) << keptAside;
    EXPECT_EQ(fileText(data() / keptAside), fileText(bad)) << "the bad file is kept byte for byte";
    EXPECT_NE(log.lines()[0].find(keptAside.string()), std::string::npos) << log.lines()[0];

    // The fresh store works, and a second bad file does not overwrite the first one kept aside.
    store().setIntegerForKey("user_gold_tag", 50);
    ASSERT_TRUE(store().flush());
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("user_gold_tag", 0), 50);
    // The flush above left a good file in this place, and copy_file would fail on it without the
    // overwrite option.
    fs::copy_file(bad, data() / "UserDefault.json", fs::copy_options::overwrite_existing);
    store().reload();
    // The store itself and two files kept aside, so the second needed a name of its own.
    EXPECT_EQ(filesIn(data()).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Files, UserDefaultRecovery,
                         testing::Values("truncated.json", "garbage.json", "empty.json", "array_root.json"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

TEST_F(UserDefaultTest, AFailedFlushKeepsTheChangesPendingUntilTheFolderIsBack) {
    store().setIntegerForKey("user_gold_tag", 77);
    // Without its folder the file cannot be written, so the flush below has to fail.
    fs::remove_all(data());
    const vorn::test::LogCapture log;

    EXPECT_FALSE(store().flush());
    EXPECT_EQ(log.lines().size(), 1u);

    fs::create_directory(data());
    // No value was set since the failure. Had the failed flush marked the change as saved, this
    // one would write nothing and the reload would read 0.
    EXPECT_TRUE(store().flush());
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("user_gold_tag", 0), 77);
}

// The listener hears the flushes that wrote the file: not a flush with nothing new, not a failed one.
TEST_F(UserDefaultTest, TheFlushListenerHearsEveryWriteOfTheFileAndNothingElse) {
    int writes = 0;
    store().setFlushListener([&writes] { ++writes; });
    store().setIntegerForKey("user_gold_tag", 5);
    EXPECT_TRUE(store().flush());
    // Nothing is new here, so the flush succeeds without a write and the count stays at 1.
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(writes, 1);

    store().setIntegerForKey("user_gold_tag", 6);
    fs::remove_all(data());
    const vorn::test::LogCapture log;
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(writes, 1);
    // The listener refers to the local writes and the store outlives this test, so it has to be
    // removed before writes is gone.
    store().setFlushListener(nullptr);
}

}  // namespace
