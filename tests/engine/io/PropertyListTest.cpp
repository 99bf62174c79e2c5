/*
 * Reads XML and binary property lists through eng::PropertyList and compares the resulting trees
 * with one line of expected text. The three parameterised tests share one path: take a fixture or
 * write a file into a temporary folder, start capturing the log, read the root, flatten it with
 * describe, count the log lines and drain the pool. Bad input must still give a root that is empty
 * but not null, with a single log line. The last test covers who owns the tree once the pool is
 * drained.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/io/PropertyList.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

std::string fixture(const std::string& name) { return std::string(VORN_TEST_FIXTURES) + "/io/plist/" + name; }

// One line per tree: {key: value, ...} in file order, [item, ...], "text".
std::string describe(const eng::Ref* object) {
    // The quotes set a text apart from a container. They are not escaped, so a value that holds a
    // quote shows it bare, as in the entities case below. A null object fails each of the casts
    // and ends as "<unknown>".
    if (const auto* text = dynamic_cast<const eng::String*>(object)) return "\"" + text->value() + "\"";
    std::string out;
    if (const auto* dictionary = dynamic_cast<const eng::Dictionary*>(object)) {
        for (const auto& key : dictionary->allKeys()) {
            // The separator depends on whether anything was written yet, which works because an
            // entry always adds at least its colon. Children are described by recursion, so the
            // depth of the tree is the depth of the calls.
            out += (out.empty() ? "" : ", ") + key + ": " + describe(dictionary->objectForKey(key));
        }
        return "{" + out + "}";
    }
    if (const auto* array = dynamic_cast<const eng::Array*>(object)) {
        for (const eng::Ref* item : array->snapshot()) out += (out.empty() ? "" : ", ") + describe(item);
        return "[" + out + "]";
    }
    // Reached by a null pointer or a type outside the three above. The comparison then fails with
    // a readable text instead of a crash.
    return "<unknown>";
}

// Which reader a case calls. It need not match what the file holds: asking for the wrong kind is
// one of the problems tested.
enum class Root { Dictionary, Array };

struct PlistCase {
    const char* file;
    Root root;
    const char* expected;
    // True when the read must add one missing asset and one log line. The expected tree is then
    // the empty container of the kind asked for.
    bool reportsProblem;
};

// Scalars come out as strings whatever their element was, hence the quotes around 42 and true;
// data stays base64 text. The one difference from the binary list below is ratio, "0.50" here and
// "0.5" there.
const char* const kEveryTypeXml =
    R"({enemy1: {id: "1", name: "小怪 & co", Storagetime: "2.7"}, count: "42", negative: "-7", )"
    R"(delay: "2.7", scale: "1.0", ratio: "0.50", on: "true", off: "false", born: "2013-05-04T12:30:00Z", )"
    R"(blob: "aGVsbG8=", padded: "  spaced  ", empty: "", waves: [[{point: "1", speed: "1.5"}], []]})";
// The same content saved as a binary list: reals no longer carry their written text.
const char* const kEveryTypeBinary =
    R"({enemy1: {id: "1", name: "小怪 & co", Storagetime: "2.7"}, count: "42", negative: "-7", )"
    R"(delay: "2.7", scale: "1.0", ratio: "0.5", on: "true", off: "false", born: "2013-05-04T12:30:00Z", )"
    R"(blob: "aGVsbG8=", padded: "  spaced  ", empty: "", waves: [[{point: "1", speed: "1.5"}], []]})";

// wave.plist and every_type.plist each appear twice, once with the fitting root and once with the
// other one, which must be reported and give an empty container.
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
    // The counter belongs to the process and goes on from earlier tests, so just the difference is
    // compared.
    const int missingBefore = eng::missingAssetCount();

    // The readers return pointers to different classes, and the conditional needs one common type,
    // so both sides are cast to Ref.
    const eng::Ref* root = c.root == Root::Dictionary
                               ? static_cast<eng::Ref*>(eng::PropertyList::readDictionary(fixture(c.file)))
                               : static_cast<eng::Ref*>(eng::PropertyList::readArray(fixture(c.file)));

    ASSERT_NE(root, nullptr);
    EXPECT_EQ(describe(root), c.expected);
    const int problems = c.reportsProblem ? 1 : 0;
    EXPECT_EQ(eng::missingAssetCount() - missingBefore, problems);
    EXPECT_EQ(log.lines().size(), static_cast<std::size_t>(problems));
    EXPECT_EQ(log.countContaining(c.file), problems);
    // Lets go of the root, so it does not wait in the pool for the next case. Nothing may use root
    // after this line.
    eng::AutoreleasePool::shared().drain();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PropertyListReading, testing::ValuesIn(kPlistCases),
                         [](const testing::TestParamInfo<PlistCase>& info) {
                             // The index keeps names apart when a file is listed twice: wave.plist
                             // gives 3_wave_plist_asArray and 9_wave_plist_asDictionary.
                             std::string name = std::to_string(info.index) + "_" + info.param.file;
                             for (char& c : name) {
                                 // A test name may hold just letters, digits and underscores. The
                                 // cast is needed because isalnum is undefined for a negative
                                 // char.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name + (info.param.root == Root::Dictionary ? "_asDictionary" : "_asArray");
                         });

// Small XML documents for what the reader must keep exactly as written and what makes a
// file malformed. `document` is everything after the XML declaration.
struct XmlCase {
    // Serves as the file name and as the test name, so it must be unique and made of letters,
    // digits and underscores.
    const char* label;
    // Only a pointer is kept, so a document built at run time has to live elsewhere for as long as
    // the table does.
    const char* document;
    Root root;
    // A malformed file gives an empty root even when good entries come first: key_without_value
    // has a complete entry for a, yet "{}" is expected.
    const char* expected;
    bool reportsProblem;
};

// Deeper than any list is written: the walk goes no further.
std::string nestedArrays(int depth) {
    // A depth of 2 gives <plist><array><array></array></array></plist>. The tags are balanced, so
    // depth is the one thing left to refuse.
    std::string document = "<plist>";
    for (int i = 0; i < depth; ++i) document += "<array>";
    for (int i = 0; i < depth; ++i) document += "</array>";
    return document + "</plist>";
}
// Kept as a named string because the table below stores its c_str(). It has to stay above the
// table, since objects in one source file are initialised in the order they are written.
const std::string kDeepArrays = nestedArrays(100000);

// In the numbers case, spaces around a number go, 0x1F is read as hexadecimal 31, 010 as octal 8,
// and 18446744073709551615, which is 2^64 - 1, wraps to -1. Dates lose their fraction of a second.
// In text, a CDATA section keeps its &amp; undecoded, a comment vanishes and joins x and y, and
// \r\n is not turned into \n. A repeated key keeps its first place but takes the last value, so a,
// b, a gives {a: "3", b: "2"}.
const XmlCase kXmlCases[] = {
    {"entities_cdata_and_comments",
     "<plist><dict><key>a&amp;b</key><string>&lt;&gt;&amp;&quot;&apos; &#65;&#x4E2D; "
     "<![CDATA[<raw> &amp;]]> x<!-- note -->y</string></dict></plist>",
     Root::Dictionary, R"({a&b: "<>&"' A中 <raw> &amp; xy"})", false},
    {"line_ends_and_blank_text_stay",
     "<plist><dict><key>k</key><string>a\r\nb</string><key>blank</key><string> \t </string></dict></plist>",
     Root::Dictionary, "{k: \"a\r\nb\", blank: \" \t \"}", false},
    {"numbers",
     "<plist><dict><key>r1</key><real> 1.5 </real><key>r2</key><real>\n\t2.0\n</real>"
     "<key>i1</key><integer> 42 </integer><key>i2</key><integer>0x1F</integer><key>i3</key><integer>010</integer>"
     "<key>i4</key><integer>18446744073709551615</integer></dict></plist>",
     Root::Dictionary, R"({r1: "1.5", r2: "2.0", i1: "42", i2: "31", i3: "8", i4: "-1"})", false},
    {"data_and_dates",
     "<plist><dict><key>blob</key><data>\n\taGVs\n\tbG8=\n</data>"
     "<key>d1</key><date>2013-05-04T12:30:00.75Z</date><key>d2</key><date>2100-01-01T00:00:00Z</date></dict></plist>",
     Root::Dictionary, R"({blob: "aGVsbG8=", d1: "2013-05-04T12:30:00Z", d2: "2100-01-01T00:00:00Z"})", false},
    {"nested_empty_containers",
     "<plist><dict><key>a</key><array><dict/><array/><dict></dict><array>\n</array></array>"
     "<key>b</key><dict/></dict></plist>",
     Root::Dictionary, "{a: [{}, [], {}, []], b: {}}", false},
    {"a_repeated_key_keeps_its_place_and_the_last_value",
     "<plist><dict><key>a</key><string>1</string><key>b</key><string>2</string>"
     "<key>a</key><string>3</string></dict></plist>",
     Root::Dictionary, R"({a: "3", b: "2"})", false},
    {"root_without_plist_element", "<array><string>1</string></array>", Root::Array, R"(["1"])", false},
    {"key_without_value", "<plist><dict><key>a</key><string>1</string><key>b</key></dict></plist>",
     Root::Dictionary, "{}", true},
    {"two_keys_in_a_row", "<plist><dict><key>a</key><key>b</key><string>1</string></dict></plist>",
     Root::Dictionary, "{}", true},
    {"value_without_key", "<plist><dict><string>1</string></dict></plist>", Root::Dictionary, "{}", true},
    {"key_in_array", "<plist><array><key>a</key></array></plist>", Root::Array, "[]", true},
    {"unknown_entity", "<plist><dict><key>a</key><string>&nbsp;</string></dict></plist>", Root::Dictionary, "{}", true},
    {"unknown_element", "<plist><dict><key>a</key><float>1</float></dict></plist>", Root::Dictionary, "{}", true},
    {"element_inside_string", "<plist><dict><key>a</key><string>x<b/>y</string></dict></plist>",
     Root::Dictionary, "{}", true},
    {"text_between_entries", "<plist><dict>stray<key>a</key><string>1</string></dict></plist>",
     Root::Dictionary, "{}", true},
    {"unreadable_date", "<plist><dict><key>a</key><date>yesterday</date></dict></plist>", Root::Dictionary, "{}", true},
    {"unclosed_plist", "<plist><dict><key>a</key><string>1</string></dict>", Root::Dictionary, "{}", true},
    {"nested_too_deeply", kDeepArrays.c_str(), Root::Array, "[]", true},
};

class PropertyListXml : public testing::TestWithParam<XmlCase> {};

TEST_P(PropertyListXml, KeepsTextAsWrittenAndRejectsMalformedFilesWithOneLogLine) {
    const XmlCase& c = GetParam();
    const vorn::test::TempDir folder;
    const std::string path = folder.file(std::string(c.label) + ".plist");
    // Binary mode keeps the \r\n of the line-end case on platforms that translate line ends. The
    // stream is a temporary, so the file is closed at the end of this statement, before it is
    // read.
    std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" << c.document;
    const vorn::test::LogCapture log;
    const int missingBefore = eng::missingAssetCount();

    const eng::Ref* root = c.root == Root::Dictionary ? static_cast<eng::Ref*>(eng::PropertyList::readDictionary(path))
                                                      : static_cast<eng::Ref*>(eng::PropertyList::readArray(path));

    ASSERT_NE(root, nullptr);
    EXPECT_EQ(describe(root), c.expected);
    const int problems = c.reportsProblem ? 1 : 0;
    EXPECT_EQ(eng::missingAssetCount() - missingBefore, problems);
    // The line has to name the full path, not just the file.
    EXPECT_EQ(log.countContaining(path), problems) << log.text();
    EXPECT_EQ(log.lines().size(), static_cast<std::size_t>(problems));
    eng::AutoreleasePool::shared().drain();
}

INSTANTIATE_TEST_SUITE_P(Documents, PropertyListXml, testing::ValuesIn(kXmlCases),
                         [](const testing::TestParamInfo<XmlCase>& info) { return std::string(info.param.label); });

// A binary list of the given objects (each its marker byte and what follows), object 0 the
// root; offsets are two bytes wide, references one.
std::string binaryList(const std::vector<std::string>& objects) {
    // The eight header bytes come first, so object 0 starts at offset 8. For the objects D1 01 02,
    // 51 k and 51 v the offsets are 8, 11 and 13, the offset table starts at 15, and the file is
    // 15 + 6 + 32 = 53 bytes long.
    std::string bytes = "bplist00";
    std::string offsets;
    for (const std::string& object : objects) {
        // Taken before the object is added, so the size is where the object starts. The high byte
        // goes first, and two bytes limit the list to offsets below 65536.
        offsets += static_cast<char>(bytes.size() >> 8);
        offsets += static_cast<char>(bytes.size());
        bytes += object;
    }
    // The zeros left in place matter too: the index of the root object stays 0, and the high bytes
    // of the wider number fields stay empty.
    std::string trailer(32, '\0');
    trailer[6] = 2;  // offset size
    trailer[7] = 1;  // reference size
    // Just the lowest byte of the count is written, so a list may have at most 255 objects.
    trailer[15] = static_cast<char>(objects.size());
    trailer[30] = static_cast<char>(bytes.size() >> 8);  // where the offset table starts
    trailer[31] = static_cast<char>(bytes.size());
    return bytes + offsets + trailer;
}

// Twenty arrays each holding the next one twice: a million values out of 60 bytes.
std::string doublingArrays() {
    std::vector<std::string> objects;
    // Arrays 0 to 19 each refer twice to the array after them, and array 19 refers to the text at
    // index 20. Walking it would give 2^20 = 1048576 copies of that text.
    for (char next = 1; next <= 20; ++next) objects.push_back(std::string("\xA2", 1) + next + next);
    // The literal is split because a is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    objects.push_back("\x51" "a");
    return binaryList(objects);
}

// Two hundred arrays, each holding the next.
std::string deepArrays() {
    std::vector<std::string> objects;
    // Objects 0 to 198 point to 1 to 199. The references still fit one byte, and the cast keeps
    // that byte even where char is signed.
    for (int next = 1; next < 200; ++next) objects.push_back(std::string("\xA1", 1) + static_cast<char>(next));
    // Object 199 is an empty array, so the chain ends and there is no loop to blame for the
    // refusal.
    objects.push_back("\xA0");
    return binaryList(objects);
}

// Takes the bytes by value, so the caller's list stays whole for other cases. The position is not
// checked and must lie inside the string.
std::string withByte(std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
}

std::string fileText(const std::string& path) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct BinaryCase {
    std::string label;
    // A std::string because the bytes hold NULs, where a plain character pointer would end.
    std::string bytes;
    const char* expected;  // the dictionary read
    // Compared as a part of the line, so the wording around it is free to differ.
    const char* problem;   // what the one log line says; null when the file is fine
};

std::vector<BinaryCase> binaryCases() {
    const std::string keyValue = binaryList({"\xD1\x01\x02", "\x51k", "\x51v"});
    using namespace std::string_literals;
    // Literals with a NUL inside need the s suffix, or they would be cut at the first one. The two
    // damaged offsets start from keyValue, 53 bytes long: 70 in the high byte of the last offset
    // turns 13 into 28685, and 7F in the last byte of the trailer moves the table from 15 to 127.
    // The cases with an array at the root are read as dictionaries too, yet the line must name the
    // damage and not the kind of root.
    return {
        {"key_and_value", keyValue, R"({k: "v"})", nullptr},
        {"utf16_pair_and_wide_integer",
         binaryList({"\xD2\x01\x02\x03\x04", "\x51s", "\x51i", "\x63\xD8\x3D\xDE\x00\x00\x41"s,
                     "\x14"s + std::string(15, '\0') + "\x05"}),
         R"({s: "😀A", i: "5"})", nullptr},
        {"nul_in_key_file", fileText(std::string(VORN_TEST_FIXTURES) + "/bad-files/nulkey.bplist"), "{}",
         "dictionary key holds a NUL byte"},
        {"nul_in_key", binaryList({"\xD1\x01\x02", "\x52k\0"s, "\x51v"}), "{}", "dictionary key holds a NUL byte"},
        {"key_not_text", binaryList({"\xD1\x01\x02", "\x10\x07", "\x51v"}), "{}", "dictionary key is not a string"},
        {"array_holding_itself", binaryList({"\xA1\x00"s}), "{}", "holds more values than it has bytes"},
        {"nested_too_deeply", deepArrays(), "{}", "nested too deeply"},
        {"doubling_arrays", doublingArrays(), "{}", "holds more values than it has bytes"},
        {"reference_past_the_objects", binaryList({"\xD1\x01\x09", "\x51k"}), "{}", "object reference out of range"},
        {"offset_past_the_objects", withByte(keyValue, keyValue.size() - 32 - 2, '\x70'), "{}",
         "object offset out of range"},
        {"offset_table_past_the_end", withByte(keyValue, keyValue.size() - 1, '\x7F'), "{}",
         "offset table out of range"},
        {"text_longer_than_the_file", binaryList({"\xD1\x01\x02", "\x51k", "\x5F\x10\x7F" "abc"}), "{}",
         "runs past the end"},
        {"date_not_a_number", binaryList({"\xD1\x01\x02", "\x51k", "\x33\x7F\xF8\0\0\0\0\0\0"s}), "{}",
         "date out of range"},
        {"unknown_kind", binaryList({"\xD1\x01\x02", "\x51k", "\x70"}), "{}", "unknown object type"},
        {"too_short", "bplist00", "{}", "too short"},
    };
}

class PropertyListBinary : public testing::TestWithParam<BinaryCase> {};

// Every offset, count and reference of a binary list points somewhere; a file where one points
// outside it, loops back or multiplies is refused before anything is built from it.
TEST_P(PropertyListBinary, ReadsWellFormedListsAndRefusesDamagedOnesWithOneLineSayingWhy) {
    const BinaryCase& c = GetParam();
    const vorn::test::TempDir folder;
    const std::string path = folder.file(c.label + ".plist");
    // Writing a std::string puts out its full length, NUL bytes included.
    std::ofstream(path, std::ios::binary) << c.bytes;
    const vorn::test::LogCapture log;

    const eng::Dictionary* root = eng::PropertyList::readDictionary(path);

    ASSERT_NE(root, nullptr);
    EXPECT_EQ(describe(root), c.expected);
    const int problems = c.problem ? 1 : 0;
    EXPECT_EQ(log.lines().size(), static_cast<std::size_t>(problems)) << log.text();
    // problem is null for a good list, so it must not reach countContaining.
    if (c.problem) {
        EXPECT_EQ(log.countContaining(c.problem), 1) << log.text();
    }
    eng::AutoreleasePool::shared().drain();
}

INSTANTIATE_TEST_SUITE_P(Bytes, PropertyListBinary, testing::ValuesIn(binaryCases()),
                         [](const testing::TestParamInfo<BinaryCase>& info) { return info.param.label; });

TEST(PropertyList, RootIsAutoreleasedAndOutlivesTheDrainOnlyWhenRetained) {
    // Empties what earlier tests left in the pool, so the size checked below counts this read
    // alone.
    eng::AutoreleasePool::shared().drain();
    eng::Dictionary* table = eng::PropertyList::readDictionary(fixture("every_type.plist"));
    EXPECT_TRUE(eng::AutoreleasePool::shared().contains(table));
    EXPECT_EQ(eng::AutoreleasePool::shared().size(), 1u) << "inner values must not wait in the pool";
    // Adds a second reference beside the one the pool will drop, so one is left after the drain
    // and the table lives on.
    table->retain();
    eng::AutoreleasePool::shared().drain();
    EXPECT_EQ(table->referenceCount(), 1u);
    // The inner dictionary was never in the pool; it is still there because its parent holds it.
    EXPECT_EQ(table->dictionaryForKey("enemy1")->stringForKey("Storagetime"), "2.7");
    // Gives up the last reference, the one taken by retain above, so table must not be used
    // afterwards.
    table->release();
}

}  // namespace
