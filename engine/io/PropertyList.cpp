#include "engine/io/PropertyList.h"

#include <plist/plist.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <pugixml.hpp>
#include <string_view>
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

std::string dateText(plist_t node) {
    std::int32_t seconds = 0;
    std::int32_t microseconds = 0;
    plist_get_date_val(node, &seconds, &microseconds);
    const std::time_t unixTime = static_cast<std::time_t>(seconds + kPlistEpochOffset);
    std::tm utc{};
    gmtime_r(&unixTime, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string base64Text(plist_t node) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::uint64_t length = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(plist_get_data_ptr(node, &length));
    std::string text;
    text.reserve((length + 2) / 3 * 4);
    for (std::uint64_t i = 0; i < length; i += 3) {
        const std::uint64_t left = length - i;
        const unsigned group = (bytes[i] << 16) | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        text += digits[(group >> 18) & 63];
        text += digits[(group >> 12) & 63];
        text += left > 1 ? digits[(group >> 6) & 63] : '=';
        text += left > 2 ? digits[group & 63] : '=';
    }
    return text;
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

std::size_t countReals(plist_t node) {
    if (plist_get_node_type(node) == PLIST_REAL) return 1;
    std::size_t count = 0;
    forEachChild(node, [&count](const char*, plist_t value) { count += countReals(value); });
    return count;
}

// The texts of the <real> elements of an XML plist, in document order, which is the order a
// depth-first walk of the parsed tree meets them.
class RealTextCollector : public pugi::xml_tree_walker {
public:
    std::vector<std::string> texts;

    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_element && std::string_view(node.name()) == "real") {
            std::string_view text = node.child_value();
            const auto first = text.find_first_not_of(" \t\r\n");
            const auto last = text.find_last_not_of(" \t\r\n");
            texts.emplace_back(first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1));
        }
        return true;
    }
};

std::vector<std::string> realTextsOfXml(const std::vector<unsigned char>& bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size(), pugi::parse_minimal)) return {};
    RealTextCollector collector;
    document.traverse(collector);
    return std::move(collector.texts);
}

// Turns one libplist tree into dictionaries, arrays and strings.
class TreeConverter {
public:
    TreeConverter(const std::vector<unsigned char>& bytes, plist_t root) {
        const std::size_t reals = countReals(root);
        if (reals == 0 || plist_is_binary(reinterpret_cast<const char*>(bytes.data()), bytes.size())) return;
        m_realTexts = realTextsOfXml(bytes);
        // Only trust the texts when they line up with the tree one for one.
        if (m_realTexts.size() != reals) m_realTexts.clear();
    }

    RefPtr<Ref> convert(plist_t node) {
        switch (plist_get_node_type(node)) {
        case PLIST_DICT:
            return convertDictionary(node);
        case PLIST_ARRAY:
            return convertArray(node);
        default:
            return makeOwned<String>(scalarText(node));
        }
    }

private:
    RefPtr<Dictionary> convertDictionary(plist_t node) {
        RefPtr<Dictionary> dictionary = makeOwned<Dictionary>();
        forEachChild(node, [&](const char* key, plist_t value) { dictionary->setObject(convert(value).get(), key); });
        return dictionary;
    }

    RefPtr<Array> convertArray(plist_t node) {
        RefPtr<Array> array = makeOwned<Array>();
        forEachChild(node, [&](const char*, plist_t value) { array->addObject(convert(value).get()); });
        return array;
    }

    std::string scalarText(plist_t node) {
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
        case PLIST_REAL:
            return realText(node);
        case PLIST_DATE:
            return dateText(node);
        case PLIST_DATA:
            return base64Text(node);
        default:
            return {};
        }
    }

    std::string realText(plist_t node) {
        if (m_nextReal < m_realTexts.size()) return m_realTexts[m_nextReal++];
        double value = 0;
        plist_get_real_val(node, &value);
        return shortestRealText(value);
    }

    std::vector<std::string> m_realTexts;
    std::size_t m_nextReal = 0;
};

// Reads and converts the file; null (after one log line) when it is missing, does not parse
// or its root is not of the wanted type.
RefPtr<Ref> readRoot(const std::string& name, plist_type wantedRoot) {
    std::vector<unsigned char> bytes;
    if (!FileUtils::shared().readBytes(name, bytes)) {
        reportMissingAsset("property list", name);
        return nullptr;
    }
    plist_t root = nullptr;
    if (!bytes.empty() && bytes.size() <= std::numeric_limits<std::uint32_t>::max()) {
        plist_from_memory(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()), &root);
    }
    const PlistTree tree(root);
    if (!tree.root()) {
        reportMissingAsset("property list (does not parse)", name);
        return nullptr;
    }
    if (plist_get_node_type(tree.root()) != wantedRoot) {
        reportMissingAsset(wantedRoot == PLIST_DICT ? "property list (root is not a dictionary)"
                                                    : "property list (root is not an array)",
                           name);
        return nullptr;
    }
    return TreeConverter(bytes, tree.root()).convert(tree.root());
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
    return autoreleasedRoot<Dictionary>(readRoot(name, PLIST_DICT));
}

Array* PropertyList::readArray(const std::string& name) {
    return autoreleasedRoot<Array>(readRoot(name, PLIST_ARRAY));
}

}  // namespace eng
