#pragma once
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"

/// A property-list asset whose root is a dictionary, parsed once and parsed again only when the
/// file found for its name is another file or holds other bytes. A table read on every spawn then
/// costs a read of the file instead of a parse; comparing the bytes, not the file's times, also
/// sees two edits made within the same clock tick. Main thread only.
class PlistFileCache {
public:
    explicit PlistFileCache(std::string assetName) : m_assetName(std::move(assetName)) {}

    /// The dictionary as the file holds it now; an empty one (logged by the reader) when the
    /// file is missing or unreadable. Owned by the cache: valid until the next call.
    const eng::Dictionary& dictionary();

private:
    std::string m_assetName;
    std::string m_path;
    std::string m_bytes;
    eng::RefPtr<eng::Dictionary> m_dictionary;
};
