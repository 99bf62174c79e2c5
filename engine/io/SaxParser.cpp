/*
 * Reads a whole XML asset, builds a pugixml tree from it and replays that tree as delegate
 * call-backs. The tree is finished before the walk begins, so a delegate hears either nothing or a
 * complete document with every opened element closed. The walk needs no stack because it follows
 * the tree's own child, sibling and parent links.
 */
#include "engine/io/SaxParser.h"

#include <pugixml.hpp>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SaxDelegate.h"

namespace eng {
namespace {

// Whitespace-only character data is kept and nothing is trimmed: animation packs rely on
// their texts arriving exactly as written.
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_ws_pcdata;

SaxDelegate::Attributes attributesOf(const pugi::xml_node& element) {
    SaxDelegate::Attributes attributes;
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        attributes.emplace_back(attribute.name(), attribute.value());
    }
    return attributes;
}

// Depth-first, without recursion, so that deeply nested files cannot exhaust the stack.
void walk(const pugi::xml_document& document, SaxDelegate& delegate) {
    pugi::xml_node node = document.first_child();
    while (node) {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_element) {
            delegate.startElement(node.name(), attributesOf(node));
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
            // A childless element closes here, since the climb below closes parents only.
            delegate.endElement(node.name());
        } else if ((type == pugi::node_pcdata || type == pugi::node_cdata) && node.parent() != document) {
            delegate.text(node.value());
        }
        // Climbs to the nearest node with a next sibling, closing each element it finishes on the
        // way. With b and c inside a root a, c has no next sibling, so a closes, and reaching the
        // document ends the walk.
        while (!node.next_sibling()) {
            node = node.parent();
            if (!node || node == document) return;
            delegate.endElement(node.name());
        }
        node = node.next_sibling();
    }
}

}  // namespace

bool SaxParser::parse(const std::string& name, SaxDelegate& delegate) {
    std::vector<unsigned char> bytes;
    if (!FileUtils::shared().readBytes(name, bytes)) {
        reportMissingAsset("XML file", name);
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size(), kParseFlags);
    if (!result) {
        reportMissingAsset(std::string("XML file (") + result.description() + " at byte " +
                               std::to_string(result.offset) + ")",
                           name);
        return false;
    }
    walk(document, delegate);
    return true;
}

}  // namespace eng
