#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/io/PropertyList.h"
#include "tests/support/LogCapture.h"

namespace {

std::string fixture(const std::string& name) { return std::string(VORN_TEST_FIXTURES) + "/io/plist/" + name; }

// One line per tree: {key: value, ...} in file order, [item, ...], "text".
std::string describe(const eng::Ref* object) {
    if (const auto* text = dynamic_cast<const eng::String*>(object)) return "\"" + text->value() + "\"";
    std::string out;
    if (const auto* dictionary = dynamic_cast<const eng::Dictionary*>(object)) {
        for (const auto& key : dictionary->allKeys()) {
            out += (out.empty() ? "" : ", ") + key + ": " + describe(dictionary->objectForKey(key));
        }
        return "{" + out + "}";
    }
    if (const auto* array = dynamic_cast<const eng::Array*>(object)) {
        for (const eng::Ref* item : array->snapshot()) out += (out.empty() ? "" : ", ") + describe(item);
        return "[" + out + "]";
    }
    return "<unknown>";
}

enum class Root { Dictionary, Array };

struct PlistCase {
    const char* file;
    Root root;
    const char* expected;
    bool reportsProblem;
};

const char* const kEveryTypeXml =
    R"({enemy1: {id: "1", name: "小怪 & co", Storagetime: "2.7"}, count: "42", negative: "-7", )"
    R"(delay: "2.7", scale: "1.0", ratio: "0.50", on: "true", off: "false", born: "2013-05-04T12:30:00Z", )"
    R"(blob: "aGVsbG8=", padded: "  spaced  ", empty: "", waves: [[{point: "1", speed: "1.5"}], []]})";
// The same content saved as a binary list: reals no longer carry their written text.
const char* const kEveryTypeBinary =
    R"({enemy1: {id: "1", name: "小怪 & co", Storagetime: "2.7"}, count: "42", negative: "-7", )"
    R"(delay: "2.7", scale: "1.0", ratio: "0.5", on: "true", off: "false", born: "2013-05-04T12:30:00Z", )"
    R"(blob: "aGVsbG8=", padded: "  spaced  ", empty: "", waves: [[{point: "1", speed: "1.5"}], []]})";

const PlistCase kPlistCases[] = {
    {"every_type.plist", Root::Dictionary, kEveryTypeXml, false},
    {"every_type_binary.plist", Root::Dictionary, kEveryTypeBinary, false},
    {"empty_dict.plist", Root::Dictionary, "{}", false},
    {"wave.plist", Root::Array,
     R"([[{point: "2", id: "7", speed: "1.5"}, {point: "1", id: "24", speed: "0"}], []])", false},
    {"missing.plist", Root::Dictionary, "{}", true},
    {"empty_file.plist", Root::Dictionary, "{}", true},
    {"truncated.plist", Root::Dictionary, "{}", true},
    {"truncated_binary.plist", Root::Dictionary, "{}", true},
    {"garbage.plist", Root::Array, "[]", true},
    {"wave.plist", Root::Dictionary, "{}", true},
    {"every_type.plist", Root::Array, "[]", true},
};

class PropertyListReading : public testing::TestWithParam<PlistCase> {};

TEST_P(PropertyListReading, GivesEveryScalarAsItsTextOrAnEmptyRootWithOneLogLine) {
    const PlistCase& c = GetParam();
    const vorn::test::LogCapture log;
    const int missingBefore = eng::missingAssetCount();

    const eng::Ref* root = c.root == Root::Dictionary
                               ? static_cast<eng::Ref*>(eng::PropertyList::readDictionary(fixture(c.file)))
                               : static_cast<eng::Ref*>(eng::PropertyList::readArray(fixture(c.file)));

    ASSERT_NE(root, nullptr);
    EXPECT_EQ(describe(root), c.expected);
    const int problems = c.reportsProblem ? 1 : 0;
    EXPECT_EQ(eng::missingAssetCount() - missingBefore, problems);
    EXPECT_EQ(log.lines().size(), static_cast<std::size_t>(problems));
    EXPECT_EQ(log.countContaining(c.file), problems);
    eng::AutoreleasePool::shared().drain();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PropertyListReading, testing::ValuesIn(kPlistCases),
                         [](const testing::TestParamInfo<PlistCase>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.file;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name + (info.param.root == Root::Dictionary ? "_asDictionary" : "_asArray");
                         });

TEST(PropertyList, RootIsAutoreleasedAndOutlivesTheDrainOnlyWhenRetained) {
    eng::AutoreleasePool::shared().drain();
    eng::Dictionary* table = eng::PropertyList::readDictionary(fixture("every_type.plist"));
    EXPECT_TRUE(eng::AutoreleasePool::shared().contains(table));
    EXPECT_EQ(eng::AutoreleasePool::shared().size(), 1u) << "inner values must not wait in the pool";
    table->retain();
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(table->referenceCount(), 1u);
    EXPECT_EQ(table->dictionaryForKey("enemy1")->stringForKey("Storagetime"), "2.7");
    table->release();
}

}  // namespace
