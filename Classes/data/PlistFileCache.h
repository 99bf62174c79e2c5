#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"

/// A property-list asset whose root is a dictionary, parsed once and parsed again only when the
/// file found for its name changes (another file, another size or another modification time),
/// so a table read on every spawn costs a file-status call instead of a parse. Main thread only.
class PlistFileCache {
public:
    explicit PlistFileCache(std::string assetName) : m_assetName(std::move(assetName)) {}

    /// The dictionary as the file holds it now; an empty one (logged by the reader) when the
    /// file is missing or unreadable. Owned by the cache: valid until the next call.
    const eng::Dictionary& dictionary();

private:
    struct Stamp {
        std::string path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const Stamp& other) const {
            return path == other.path && size == other.size && modified == other.modified;
        }
    };
    Stamp stampNow() const;

    std::string m_assetName;
    Stamp m_stamp;
    eng::RefPtr<eng::Dictionary> m_dictionary;
};
