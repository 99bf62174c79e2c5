#pragma once
#include <string>

namespace eng {

class Array;
class Dictionary;

/// Reads property lists (XML or binary) into the engine's containers. Every scalar becomes a
/// `String` holding its text, so callers read numbers with atoi/atof rules:
/// integers as decimal text, reals as written in an XML file ("1.0" stays "1.0"; binary files
/// give the shortest text that reads back to the same double, with ".0" on whole numbers),
/// booleans "true"/"false", dates as "YYYY-MM-DDTHH:MM:SSZ" (UTC), data as base64.
/// Integers beyond the signed 64-bit range are not supported and come out wrapped.
class PropertyList {
public:
    /// The root dictionary of the asset, autoreleased; never null. A file that is missing,
    /// does not parse or whose root is not a dictionary gives an empty one and one log line.
    static Dictionary* readDictionary(const std::string& name);
    /// As `readDictionary`, but null (after its one log line) when the file gives no dictionary,
    /// so that a caller tells a damaged file, already named, from an empty one.
    static Dictionary* readDictionaryOrNull(const std::string& name);
    /// The same for a file whose root is an array (wave scripts).
    static Array* readArray(const std::string& name);
};

}  // namespace eng
