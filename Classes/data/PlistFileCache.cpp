/*
 * Reads the file at each call but parses it only when nothing is kept yet or the path or bytes
 * differ; a new parse replaces the dictionary handed out before.
 */
#include "Classes/data/PlistFileCache.h"

#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

const eng::Dictionary& PlistFileCache::dictionary() {
    const eng::FileUtils& files = eng::FileUtils::shared();
    std::string path = files.fullPathForFilename(m_assetName);
    std::string bytes;
    files.readText(m_assetName, bytes);
    if (!m_dictionary || path != m_path || bytes != m_bytes) {
        m_dictionary = eng::PropertyList::readDictionary(m_assetName);
        m_path = std::move(path);
        m_bytes = std::move(bytes);
    }
    return *m_dictionary;
}
