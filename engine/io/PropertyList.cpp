#include "engine/io/PropertyList.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <pugixml.hpp>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"
#include "engine/io/FileUtils.h"

namespace eng {
namespace {

// Inner containers are never autoreleased: a table of a few thousand values would otherwise
// sit in the pool until the end of the frame. Only the root handed to the caller is.
template <class T, class... Args>
RefPtr<T> makeOwned(Args&&... args) {
    T* object = new T();
    object->init(std::forward<Args>(args)...);
    RefPtr<T> owner(object);
    object->release();
    return owner;
}

// Seconds between the Unix epoch and 2001-01-01, where plist dates count from.
constexpr std::int64_t kPlistEpochOffset = 978307200;

std::string utcText(std::time_t unixTime) {
    std::tm utc{};
    gmtime_r(&unixTime, &utc);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

const char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64Text(const unsigned char* bytes, std::size_t length) {
    std::string text;
    text.reserve((length + 2) / 3 * 4);
    for (std::size_t i = 0; i < length; i += 3) {
        const std::size_t left = length - i;
        const unsigned group = (bytes[i] << 16) | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        text += kBase64Digits[(group >> 18) & 63];
        text += kBase64Digits[(group >> 12) & 63];
        text += left > 1 ? kBase64Digits[(group >> 6) & 63] : '=';
        text += left > 2 ? kBase64Digits[group & 63] : '=';
    }
    return text;
}

// The shortest text that reads back to the same double; whole numbers keep a ".0" so that
// they still read as reals, as they would have been written in an XML file.
std::string shortestRealText(double value) {
    std::string out = shortestText(value);
    if (out.find_first_not_of("-0123456789") == std::string::npos) out += ".0";
    return out;
}

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isXmlSpace);
}

std::string_view trimmed(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), isXmlSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isXmlSpace).base();
    return first < last ? text.substr(first - text.begin(), last - first) : std::string_view();
}

void appendUtf8(std::uint32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// "#65" / "#x41" (without '&' and ';'): false for anything that is not a character above 0.
bool appendCharacterReference(std::string_view reference, std::string& out) {
    const bool hex = reference.size() > 1 && (reference[1] == 'x' || reference[1] == 'X');
    const std::string_view digits = reference.substr(hex ? 2 : 1);
    std::uint32_t codePoint = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, hex ? 16 : 10);
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return false;
    if (codePoint == 0 || codePoint > 0x10FFFF) return false;
    appendUtf8(codePoint, out);
    return true;
}

// Appends character data with its entities resolved. Only the five predefined entities and
// character references exist in a property list; anything else makes the file malformed.
bool appendUnescaped(std::string_view text, std::string& out) {
    static const std::pair<std::string_view, char> kEntities[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''},
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t ampersand = text.find('&', at);
        out.append(text.substr(at, ampersand - at));
        if (ampersand == std::string_view::npos) break;
        const std::size_t semicolon = text.find(';', ampersand);
        if (semicolon == std::string_view::npos) return false;
        const std::string_view name = text.substr(ampersand + 1, semicolon - ampersand - 1);
        const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                         [name](const auto& known) { return known.first == name; });
        if (entity != std::end(kEntities)) {
            out += entity->second;
        } else if (name.empty() || name[0] != '#' || !appendCharacterReference(name, out)) {
            return false;
        }
        at = semicolon + 1;
    }
    return true;
}

// The decoded bytes of base64 text. Whitespace and stray characters are skipped; every group
// of four digits gives up to three bytes, fewer when it ends in '=' padding; a trailing group
// cut short gives none.
std::vector<unsigned char> base64Bytes(std::string_view text) {
    constexpr int kPadding = -1;
    std::vector<unsigned char> bytes;
    int group[4];
    int filled = 0;
    for (const char c : text) {
        const char* digit = c ? std::strchr(kBase64Digits, c) : nullptr;
        if (!digit && c != '=') continue;
        group[filled++] = digit ? static_cast<int>(digit - kBase64Digits) : kPadding;
        if (filled < 4) continue;
        filled = 0;
        if (group[0] == kPadding || group[1] == kPadding) continue;
        const int count = group[2] == kPadding ? 1 : group[3] == kPadding ? 2 : 3;
        const unsigned bits = (group[0] << 18) | (group[1] << 12) | (std::max(group[2], 0) << 6) | std::max(group[3], 0);
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>(bits >> (16 - 8 * i)));
    }
    return bytes;
}

// Integers read with C's rules for the base (0x… hexadecimal, a leading 0 octal) and stop at
// the first character that is not a digit, as the game's files have always been read; values
// beyond 64 bits come out wrapped.
std::string integerText(const std::string& text) {
    const char* digits = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*digits))) ++digits;
    const bool negative = *digits == '-';
    if (negative) ++digits;
    std::uint64_t value = std::strtoull(digits, nullptr, 0);
    if (negative) value = 0 - value;
    return std::to_string(static_cast<std::int64_t>(value));
}

// "YYYY-MM-DDTHH:MM:SS" (UTC; a fraction or zone after the seconds is ignored), rendered again
// so that every date reads alike. False when the text holds no such date.
bool normalisedDateText(const std::string& text, std::string& out) {
    std::tm utc{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &utc)) return false;
    out = utcText(timegm(&utc));
    return true;
}

// Values nested deeper than this make a file malformed: the readers walk the tree recursively,
// and no list of the game nests more than a few levels.
constexpr int kMaxDepth = 128;

// Reads the binary format ("bplist00", a table of objects addressed by number) straight into
// dictionaries, arrays and strings. Every offset, count and reference is checked against the
// bytes there before it is followed, so a damaged file is refused instead of read past its end.
class BinaryTreeReader {
public:
    // The root value, or null with `problem` saying why the bytes are not a well-formed list.
    static RefPtr<Ref> read(const std::vector<unsigned char>& bytes, std::string& problem) {
        BinaryTreeReader reader(bytes);
        RefPtr<Ref> root = reader.readTrailer() ? reader.readObject(reader.m_topObject, 0) : nullptr;
        if (!root) problem = reader.m_problem;
        return root;
    }

private:
    static constexpr std::size_t kHeaderSize = 8;
    static constexpr std::size_t kTrailerSize = 32;

    explicit BinaryTreeReader(const std::vector<unsigned char>& bytes) : m_bytes(bytes) {}

    bool fail(const char* problem) {
        if (m_problem.empty()) m_problem = problem;
        return false;
    }

    // Big-endian unsigned integer of `size` (1 to 8) bytes at `at`; the caller checked the range.
    std::uint64_t bigEndian(std::size_t at, std::size_t size) const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value = value << 8 | m_bytes[at + i];
        return value;
    }

    // True when `count` items of `size` bytes starting at `at` lie before the trailer.
    bool fits(std::uint64_t at, std::uint64_t count, std::uint64_t size) const {
        return at <= m_objectsEnd && count <= (m_objectsEnd - at) / size;
    }

    bool readTrailer() {
        if (m_bytes.size() < kHeaderSize + kTrailerSize) return fail("too short for a binary list");
        m_objectsEnd = m_bytes.size() - kTrailerSize;
        const std::size_t trailer = m_objectsEnd;
        m_offsetSize = m_bytes[trailer + 6];
        m_referenceSize = m_bytes[trailer + 7];
        m_objectCount = bigEndian(trailer + 8, 8);
        m_topObject = bigEndian(trailer + 16, 8);
        m_offsetTable = bigEndian(trailer + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_referenceSize < 1 || m_referenceSize > 8) {
            return fail("offset or reference size out of range");
        }
        if (m_topObject >= m_objectCount) return fail("root object out of range");
        if (m_offsetTable < kHeaderSize || !fits(m_offsetTable, m_objectCount, m_offsetSize)) {
            return fail("offset table out of range");
        }
        return true;
    }

    // The byte where object `index` starts; false when it lies outside the objects.
    bool objectStart(std::uint64_t index, std::size_t& at) {
        if (index >= m_objectCount) return fail("object reference out of range");
        const std::uint64_t offset = bigEndian(m_offsetTable + index * m_offsetSize, m_offsetSize);
        if (offset < kHeaderSize || offset >= m_objectsEnd) return fail("object offset out of range");
        at = static_cast<std::size_t>(offset);
        return true;
    }

    // The item count of the object whose marker is at `at` (the low four bits, or an integer
    // object after the marker when they are all set) and where its items start.
    bool itemCount(std::size_t at, std::uint64_t& count, std::size_t& items) {
        count = m_bytes[at] & 0x0F;
        items = at + 1;
        if (count != 0x0F) return true;
        if (!fits(items, 1, 1) || (m_bytes[items] & 0xF0) != 0x10 || (m_bytes[items] & 0x0F) > 3) {
            return fail("malformed item count");
        }
        const std::size_t size = std::size_t{1} << (m_bytes[items] & 0x0F);
        if (!fits(items + 1, 1, size)) return fail("item count runs past the end");
        count = bigEndian(items + 1, size);
        items += 1 + size;
        return true;
    }

    RefPtr<Ref> readObject(std::uint64_t index, int depth) {
        std::size_t at = 0;
        if (!objectStart(index, at)) return nullptr;
        if (depth > kMaxDepth) return fail("nested too deeply"), nullptr;
        // Every value but the root is reached through a reference of at least one byte, so a list
        // whose containers are not shared holds fewer values than it has bytes. Shared ones are
        // read again wherever they are referenced, and a few hundred bytes could otherwise
        // describe billions of values.
        if (++m_valuesRead > m_bytes.size()) return fail("holds more values than it has bytes"), nullptr;
        const unsigned kind = m_bytes[at] >> 4;
        if (kind == 0xA || kind == 0xD) return readContainer(at, depth);
        std::string text;
        return readScalar(at, text) ? makeOwned<String>(text) : nullptr;
    }

    RefPtr<Ref> readContainer(std::size_t at, int depth) {
        const bool isDictionary = m_bytes[at] >> 4 == 0xD;
        std::uint64_t count = 0;
        std::size_t references = 0;
        if (!itemCount(at, count, references)) return nullptr;
        const std::uint64_t referenceCount = isDictionary ? count * 2 : count;
        if (count > m_objectsEnd || !fits(references, referenceCount, m_referenceSize)) {
            return fail("container runs past the end"), nullptr;
        }
        const auto reference = [&](std::uint64_t i) {
            return bigEndian(references + i * m_referenceSize, m_referenceSize);
        };
        if (!isDictionary) {
            RefPtr<Array> array = makeOwned<Array>();
            for (std::uint64_t i = 0; i < count; ++i) {
                RefPtr<Ref> item = readObject(reference(i), depth + 1);
                if (!item) return nullptr;
                array->addObject(item.get());
            }
            return array;
        }
        RefPtr<Dictionary> dictionary = makeOwned<Dictionary>();
        for (std::uint64_t i = 0; i < count; ++i) {
            std::string key;
            RefPtr<Ref> value;
            if (!readKey(reference(i), key) || !(value = readObject(reference(count + i), depth + 1))) return nullptr;
            dictionary->setObject(value.get(), key);
        }
        return dictionary;
    }

    // Keys are strings; one holding a NUL byte would be cut short by every C string it passes.
    bool readKey(std::uint64_t index, std::string& key) {
        std::size_t at = 0;
        if (!objectStart(index, at)) return false;
        const unsigned kind = m_bytes[at] >> 4;
        if (kind != 0x5 && kind != 0x6) return fail("dictionary key is not a string");
        if (!readScalar(at, key)) return false;
        if (key.find('\0') != std::string::npos) return fail("dictionary key holds a NUL byte");
        return true;
    }

    bool readScalar(std::size_t at, std::string& text) {
        const unsigned kind = m_bytes[at] >> 4;
        const unsigned info = m_bytes[at] & 0x0F;
        switch (kind) {
        case 0x0:  // null, false, true, fill
            if (info != 0x0 && info != 0x8 && info != 0x9 && info != 0xF) return fail("unknown simple value");
            text = info == 0x9 ? "true" : info == 0x8 ? "false" : "";
            return true;
        case 0x1:
            return readInteger(at, info, text);
        case 0x2:
        case 0x3:
            return readReal(at, kind == 0x3, info, text);
        case 0x4:
        case 0x5:
        case 0x6:
            return readBytes(at, kind, text);
        case 0x8:  // an archiver's object reference, 1 to 8 bytes
            if (info > 7 || !fits(at + 1, 1, info + 1)) return fail("uid runs past the end");
            text = std::to_string(bigEndian(at + 1, info + 1));
            return true;
        default:
            return fail("unknown object type");
        }
    }

    // 1, 2 and 4-byte integers are unsigned, 8-byte ones two's complement; of a 16-byte one
    // only the low 64 bits are kept.
    bool readInteger(std::size_t at, unsigned info, std::string& text) {
        if (info > 4) return fail("integer of unknown size");
        const std::size_t size = std::size_t{1} << info;
        if (!fits(at + 1, 1, size)) return fail("integer runs past the end");
        const std::size_t low = size > 8 ? size - 8 : 0;
        text = std::to_string(static_cast<std::int64_t>(bigEndian(at + 1 + low, size - low)));
        return true;
    }

    // A real is a 4 or 8-byte IEEE number; a date is an 8-byte one counting seconds from 2001.
    bool readReal(std::size_t at, bool isDate, unsigned info, std::string& text) {
        if ((info != 2 && info != 3) || (isDate && info != 3)) return fail("real of unknown size");
        const std::size_t size = std::size_t{1} << info;
        if (!fits(at + 1, 1, size)) return fail("real runs past the end");
        double value = 0;
        if (size == 4) {
            const auto bits = static_cast<std::uint32_t>(bigEndian(at + 1, 4));
            float single = 0;
            std::memcpy(&single, &bits, sizeof single);
            value = single;
        } else {
            const std::uint64_t bits = bigEndian(at + 1, 8);
            std::memcpy(&value, &bits, sizeof value);
        }
        if (!isDate) {
            text = shortestRealText(value);
            return true;
        }
        constexpr double kLatestDate = 1e11;  // about the year 5000
        if (!(std::fabs(value) < kLatestDate)) return fail("date out of range");
        text = utcText(static_cast<std::time_t>(std::trunc(value)) + kPlistEpochOffset);
        return true;
    }

    // Data (as base64), ASCII text or UTF-16 text (big-endian code units, as UTF-8).
    bool readBytes(std::size_t at, unsigned kind, std::string& text) {
        std::uint64_t count = 0;
        std::size_t start = 0;
        if (!itemCount(at, count, start)) return false;
        const std::size_t unit = kind == 0x6 ? 2 : 1;
        if (!fits(start, count, unit)) return fail("text or data runs past the end");
        const auto length = static_cast<std::size_t>(count);
        if (kind == 0x4) {
            text = base64Text(m_bytes.data() + start, length);
        } else if (kind == 0x5) {
            text.assign(reinterpret_cast<const char*>(m_bytes.data()) + start, length);
        } else {
            text = utf16Text(start, length);
        }
        return true;
    }

    // Unpaired surrogates become U+FFFD.
    std::string utf16Text(std::size_t start, std::size_t units) const {
        constexpr std::uint32_t kReplacement = 0xFFFD;
        std::string text;
        for (std::size_t i = 0; i < units; ++i) {
            const auto unit = static_cast<std::uint32_t>(bigEndian(start + 2 * i, 2));
            const bool high = unit >= 0xD800 && unit < 0xDC00;
            const std::uint32_t next = i + 1 < units ? static_cast<std::uint32_t>(bigEndian(start + 2 * i + 2, 2)) : 0;
            if (high && next >= 0xDC00 && next < 0xE000) {
                appendUtf8(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), text);
                ++i;
            } else {
                appendUtf8(unit >= 0xD800 && unit < 0xE000 ? kReplacement : unit, text);
            }
        }
        return text;
    }

    const std::vector<unsigned char>& m_bytes;
    std::string m_problem;
    std::size_t m_objectsEnd = 0;
    std::size_t m_offsetSize = 0;
    std::size_t m_referenceSize = 0;
    std::uint64_t m_objectCount = 0;
    std::uint64_t m_topObject = 0;
    std::uint64_t m_offsetTable = 0;
    std::uint64_t m_valuesRead = 0;
};

// Walks a parsed XML document straight into dictionaries, arrays and strings. Every reader
// returns null when the element is not a well-formed property-list value.
class XmlTreeReader {
public:
    // The value the document holds: the first element inside <plist>, or a bare root element.
    static RefPtr<Ref> readDocument(const pugi::xml_document& document) {
        const pugi::xml_node top = document.document_element();
        if (std::string_view(top.name()) != "plist") return readValue(top, 0);
        for (const pugi::xml_node child : top.children()) {
            if (child.type() == pugi::node_element) return readValue(child, 0);
            if (!isBlank(child.value())) return nullptr;
        }
        return nullptr;
    }

private:
    static RefPtr<Ref> readValue(const pugi::xml_node& element, int depth) {
        const std::string_view name = element.name();
        if (depth > kMaxDepth) return nullptr;
        if (name == "dict") return readDictionary(element, depth);
        if (name == "array") return readArray(element, depth);
        std::string text;
        if (!readText(element, text)) return nullptr;
        if (name == "string") return makeOwned<String>(text);
        if (name == "integer") return makeOwned<String>(integerText(text));
        if (name == "real") return makeOwned<String>(std::string(trimmed(text)));
        if (name == "true" || name == "false") return makeOwned<String>(std::string(name));
        if (name == "data") {
            const std::vector<unsigned char> bytes = base64Bytes(text);
            return makeOwned<String>(base64Text(bytes.data(), bytes.size()));
        }
        std::string date;
        if (name == "date" && normalisedDateText(text, date)) return makeOwned<String>(date);
        return nullptr;
    }

    // <key>…</key> followed by its value, pair after pair.
    static RefPtr<Ref> readDictionary(const pugi::xml_node& element, int depth) {
        RefPtr<Dictionary> dictionary = makeOwned<Dictionary>();
        std::string key;
        bool keyPending = false;
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) {
                if (!isBlank(child.value())) return nullptr;
            } else if (std::string_view(child.name()) == "key") {
                key.clear();
                if (keyPending || !readText(child, key)) return nullptr;
                keyPending = true;
            } else {
                RefPtr<Ref> value = keyPending ? readValue(child, depth + 1) : nullptr;
                if (!value) return nullptr;
                dictionary->setObject(value.get(), key);
                keyPending = false;
            }
        }
        return keyPending ? nullptr : dictionary;
    }

    static RefPtr<Ref> readArray(const pugi::xml_node& element, int depth) {
        RefPtr<Array> array = makeOwned<Array>();
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) {
                if (!isBlank(child.value())) return nullptr;
                continue;
            }
            RefPtr<Ref> item = readValue(child, depth + 1);
            if (!item) return nullptr;
            array->addObject(item.get());
        }
        return array;
    }

    // The character data of a scalar element, entities resolved; false when it holds an element
    // or a broken entity.
    static bool readText(const pugi::xml_node& element, std::string& out) {
        for (const pugi::xml_node child : element.children()) {
            switch (child.type()) {
            case pugi::node_pcdata:
                if (!appendUnescaped(child.value(), out)) return false;
                break;
            case pugi::node_cdata:
                out += child.value();
                break;
            default:
                return false;
            }
        }
        return true;
    }
};

// Null when the bytes are not a well-formed XML list. Parses in place, so it takes the bytes.
RefPtr<Ref> readXml(std::vector<unsigned char>& bytes) {
    // Entities are resolved by the walk, which rejects unknown ones; blank text is kept because
    // it is part of a string's value, and so are line ends as written ("\r\n" stays).
    constexpr unsigned kOptions = pugi::parse_cdata | pugi::parse_ws_pcdata;
    pugi::xml_document document;
    if (!document.load_buffer_inplace(bytes.data(), bytes.size(), kOptions, pugi::encoding_utf8)) return nullptr;
    return XmlTreeReader::readDocument(document);
}

bool isBinaryPlist(const std::vector<unsigned char>& bytes) {
    constexpr std::string_view kMagic = "bplist00";
    return bytes.size() >= kMagic.size() && std::equal(kMagic.begin(), kMagic.end(), bytes.begin());
}

// Reads and converts the file; null (after one log line) when it is missing, does not parse
// or its root is not a `Container`.
template <class Container>
RefPtr<Ref> readRoot(const std::string& name, const char* wrongRootProblem) {
    std::vector<unsigned char> bytes;
    if (!FileUtils::shared().readBytes(name, bytes)) {
        reportMissingAsset("property list", name);
        return nullptr;
    }
    std::string problem = "does not parse";
    RefPtr<Ref> root = isBinaryPlist(bytes) ? BinaryTreeReader::read(bytes, problem) : readXml(bytes);
    if (!root) {
        reportMissingAsset("property list (" + problem + ")", name);
        return nullptr;
    }
    if (!dynamic_cast<Container*>(root.get())) {
        reportMissingAsset(wrongRootProblem, name);
        return nullptr;
    }
    return root;
}

template <class Container>
Container* autoreleasedRoot(RefPtr<Ref> root) {
    Container* container = dynamic_cast<Container*>(root.get());
    if (!container) return Container::create();
    container->retain();
    container->autorelease();
    return container;
}

}  // namespace

Dictionary* PropertyList::readDictionary(const std::string& name) {
    Dictionary* root = readDictionaryOrNull(name);
    return root ? root : Dictionary::create();
}

Dictionary* PropertyList::readDictionaryOrNull(const std::string& name) {
    RefPtr<Ref> root = readRoot<Dictionary>(name, "property list (root is not a dictionary)");
    return root ? autoreleasedRoot<Dictionary>(root) : nullptr;
}

Array* PropertyList::readArray(const std::string& name) {
    return autoreleasedRoot<Array>(readRoot<Array>(name, "property list (root is not an array)"));
}

}  // namespace eng
