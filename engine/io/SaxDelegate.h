#pragma once
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// Receives an XML document as a stream of call-backs from `SaxParser::parse`, in document order.
class SaxDelegate {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    virtual ~SaxDelegate() = default;

    /// An element opens; names are case-sensitive, attributes come in file order.
    virtual void startElement(const std::string& name, const Attributes& attributes) = 0;
    virtual void endElement(const std::string& name) = 0;
    /// Character data of the innermost open element, exactly as written: untrimmed, entities
    /// decoded, line ends as "\n". Whitespace between elements arrives too. Text broken by a
    /// child element or a comment arrives in several pieces; CDATA sections arrive as text.
    virtual void text(const std::string& text) = 0;
};

}  // namespace eng
