#include "engine/io/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <limits>
#include <pugixml.hpp>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"
#include "engine/io/FileUtils.h"

namespace eng {
namespace {

// Owns one libplist tree and frees it with the tree's own allocator.
class PlistTree {
public:
    explicit PlistTree(plist_t root) : m_root(root) {}
    ~PlistTree() {
        if (m_root) plist_free(m_root);
    }
    PlistTree(const PlistTree&) = delete;
    PlistTree& operator=(const PlistTree&) = delete;

    plist_t root() const { return m_root; }

private:
    plist_t m_root;
};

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

std::string dateText(plist_t node) {
    std::int32_t seconds = 0;
    std::int32_t microseconds = 0;
    plist_get_date_val(node, &seconds, &microseconds);
    return utcText(static_cast<std::time_t>(seconds + kPlistEpochOffset));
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

std::string base64Text(plist_t node) {
    std::uint64_t length = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(plist_get_data_ptr(node, &length));
    return base64Text(bytes, static_cast<std::size_t>(length));
}

// The shortest text that reads back to the same double; whole numbers keep a ".0" so that
// they still read as reals, as they would have been written in an XML file.
std::string shortestRealText(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    std::string out(text, result.ptr);
    if (out.find_first_not_of("-0123456789") == std::string::npos) out += ".0";
    return out;
}

// Calls visit(key, value) for each entry of a dictionary or item of an array, in order;
// the key is empty for array items.
template <class Visit>
void forEachChild(plist_t node, Visit visit) {
    if (plist_get_node_type(node) == PLIST_DICT) {
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iterator, &key, &value);
            if (value) visit(key ? key : "", value);
            std::free(key);
            if (!value) break;
        }
        std::free(iterator);
    } else if (plist_get_node_type(node) == PLIST_ARRAY) {
        plist_array_iter iterator = nullptr;
        plist_array_new_iter(node, &iterator);
        for (;;) {
            plist_t value = nullptr;
            plist_array_next_item(node, iterator, &value);
            if (!value) break;
            visit("", value);
        }
        std::free(iterator);
    }
}

std::string binaryScalarText(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        std::uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        return text ? std::string(text, length) : std::string();
    }
    case PLIST_BOOLEAN: {
        std::uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return value ? "true" : "false";
    }
    case PLIST_UINT: {
        std::uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // Negative integers are stored in two's complement.
        return std::to_string(static_cast<std::int64_t>(value));
    }
    case PLIST_UID: {
        std::uint64_t value = 0;
        plist_get_uid_val(node, &value);
        return std::to_string(value);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return shortestRealText(value);
    }
    case PLIST_DATE:
        return dateText(node);
    case PLIST_DATA:
        return base64Text(node);
    default:
        return {};
    }
}

// Turns one libplist tree (read from a binary file) into dictionaries, arrays and strings.
RefPtr<Ref> convertBinaryNode(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: {
        RefPtr<Dictionary> dictionary = makeOwned<Dictionary>();
        forEachChild(node, [&](const char* key, plist_t value) { dictionary->setObject(convertBinaryNode(value).get(), key); });
        return dictionary;
    }
    case PLIST_ARRAY: {
        RefPtr<Array> array = makeOwned<Array>();
        forEachChild(node, [&](const char*, plist_t value) { array->addObject(convertBinaryNode(value).get()); });
        return array;
    }
    default:
        return makeOwned<String>(binaryScalarText(node));
    }
}

// Null when the bytes do not hold a binary list.
RefPtr<Ref> readBinary(const std::vector<unsigned char>& bytes) {
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) return nullptr;
    plist_t root = nullptr;
    plist_from_bin(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()), &root);
    const PlistTree tree(root);
    return tree.root() ? convertBinaryNode(tree.root()) : nullptr;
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

// Walks a parsed XML document straight into dictionaries, arrays and strings. Every reader
// returns null when the element is not a well-formed property-list value.
class XmlTreeReader {
public:
    // The value the document holds: the first element inside <plist>, or a bare root element.
    static RefPtr<Ref> readDocument(const pugi::xml_document& document) {
        const pugi::xml_node top = document.document_element();
        if (std::string_view(top.name()) != "plist") return readValue(top);
        for (const pugi::xml_node child : top.children()) {
            if (child.type() == pugi::node_element) return readValue(child);
            if (!isBlank(child.value())) return nullptr;
        }
        return nullptr;
    }

private:
    static RefPtr<Ref> readValue(const pugi::xml_node& element) {
        const std::string_view name = element.name();
        if (name == "dict") return readDictionary(element);
        if (name == "array") return readArray(element);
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
    static RefPtr<Ref> readDictionary(const pugi::xml_node& element) {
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
                RefPtr<Ref> value = keyPending ? readValue(child) : nullptr;
                if (!value) return nullptr;
                dictionary->setObject(value.get(), key);
                keyPending = false;
            }
        }
        return keyPending ? nullptr : dictionary;
    }

    static RefPtr<Ref> readArray(const pugi::xml_node& element) {
        RefPtr<Array> array = makeOwned<Array>();
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) {
                if (!isBlank(child.value())) return nullptr;
                continue;
            }
            RefPtr<Ref> item = readValue(child);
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
    RefPtr<Ref> root = isBinaryPlist(bytes) ? readBinary(bytes) : readXml(bytes);
    if (!root) {
        reportMissingAsset("property list (does not parse)", name);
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
    return autoreleasedRoot<Dictionary>(readRoot<Dictionary>(name, "property list (root is not a dictionary)"));
}

Array* PropertyList::readArray(const std::string& name) {
    return autoreleasedRoot<Array>(readRoot<Array>(name, "property list (root is not an array)"));
}

}  // namespace eng
