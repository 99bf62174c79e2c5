#pragma once
#include <string>

namespace eng {

class SaxDelegate;

/// Walks an XML asset and reports it to a delegate, element by element.
class SaxParser {
public:
    /// Parses the whole file first, so a broken file delivers no call-backs at all.
    /// False, with one log line naming the file, when it is missing or not well-formed.
    static bool parse(const std::string& name, SaxDelegate& delegate);
};

}  // namespace eng
