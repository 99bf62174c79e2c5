/*
 * Checks that property-list tables hold the keys the manifest asks of them. Each table line is
 * split into a file, a key list and a flag saying whose keys they are; the file is then loaded,
 * and the keys are looked up either in its root or in every entry. Only the presence of a key is
 * tested, not its value.
 */
#include "tools/assetlint/TableCheck.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "tools/assetlint/AssetChecks.h"
#include "tools/assetlint/LintReport.h"
#include "tools/assetlint/Manifest.h"

namespace {

struct TableLine {
    std::string file;
    bool everyEntry = false;  // the keys are every entry's, not the file's own
    std::vector<std::string> keys;
};

// Splits at the first colon: "a.plist:*:hp,speed" gives file "a.plist", everyEntry true and the
// keys hp and speed. Empty keys between commas are dropped, and a line left without a file or
// without keys returns false. Keys are appended, so the caller must pass a fresh TableLine.
bool parseTableLine(const std::string& line, TableLine& table) {
    const std::size_t afterFile = line.find(':');
    if (afterFile == std::string::npos || afterFile == 0) return false;
    table.file = line.substr(0, afterFile);
    std::string keys = line.substr(afterFile + 1);
    table.everyEntry = keys.compare(0, 2, "*:") == 0;
    if (table.everyEntry) keys.erase(0, 2);
    std::istringstream list(keys);
    for (std::string key; std::getline(list, key, ',');)
        if (!key.empty()) table.keys.push_back(key);
    return !table.keys.empty();
}

void checkKeys(LintContext& context, const eng::Dictionary& dictionary, const std::vector<std::string>& keys,
               const std::string& where) {
    for (const std::string& key : keys)
        if (!dictionary.objectForKey(key)) context.report.add("table lacks a key", key, where);
}

void checkTable(LintContext& context, const TableLine& table) {
    if (!eng::FileUtils::shared().isFileExist(table.file)) return context.report.add("missing table", table.file);
    const eng::Dictionary* root = eng::PropertyList::readDictionary(table.file);
    // An empty root must be caught here, because the loop over entries below would find nothing to
    // report and the table would pass.
    if (!root || root->count() == 0) return context.report.add("table is empty or does not parse", table.file);
    if (!table.everyEntry) return checkKeys(context, *root, table.keys, table.file);
    for (const std::string& entryName : root->allKeys()) {
        const eng::Dictionary* entry = root->dictionaryForKey(entryName);
        // An entry of another type is reported by name, and the rest are still checked.
        if (!entry) context.report.add("table entry is not a dictionary", entryName, table.file);
        else checkKeys(context, *entry, table.keys, table.file + " " + entryName);
    }
}

}  // namespace

void checkTables(LintContext& context) {
    for (const std::string& line : context.manifest.namesOf(ManifestEntry::Kind::Table)) {
        TableLine table;
        if (!parseTableLine(line, table)) context.report.add("table line unreadable", line);
        else checkTable(context, table);
    }
}
