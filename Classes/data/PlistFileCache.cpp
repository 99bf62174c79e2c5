#include "Classes/data/PlistFileCache.h"

#include <system_error>

#include "engine/base/Dictionary.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

const eng::Dictionary& PlistFileCache::dictionary() {
    const Stamp now = stampNow();
    if (!m_dictionary || !(now == m_stamp)) {
        m_dictionary = eng::PropertyList::readDictionary(m_assetName);
        m_stamp = now;
    }
    return *m_dictionary;
}

PlistFileCache::Stamp PlistFileCache::stampNow() const {
    Stamp stamp;
    stamp.path = eng::FileUtils::shared().fullPathForFilename(m_assetName);
    if (stamp.path.empty()) return stamp;
    // A file that vanishes between the look-up and the status reads as a changed one.
    std::error_code error;
    stamp.size = std::filesystem::file_size(stamp.path, error);
    stamp.modified = std::filesystem::last_write_time(stamp.path, error);
    return stamp;
}
