/*
 * Keeps typed values in a map and moves them to and from a JSON file. Getters and setters go
 * through find and store, which load the file on first use; setters only mark the store dirty, and
 * flush serialises the whole map and swaps the file in one rename. Loading and saving must agree:
 * what serialize writes, parseInto has to read back as the same alternative of Value. Open flush
 * groups share one counter in the singleton, and flush writes nothing until it is back at zero.
 */
#include "engine/io/UserDefault.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace eng {
namespace {

using Value = std::variant<long long, bool, double, std::string>;
using Values = std::map<std::string, Value>;

constexpr const char* kFileName = "UserDefault.json";
// JSON has no NaN or infinities; such reals are written as {"nonFinite": "nan" | "inf" | "-inf"}.
constexpr const char* kNonFiniteKey = "nonFinite";

json encodeReal(double value) {
    if (std::isfinite(value)) return value;
    if (std::isnan(value)) return json{{kNonFiniteKey, "nan"}};
    return json{{kNonFiniteKey, value > 0 ? "inf" : "-inf"}};
}

bool decodeNonFinite(const json& object, double& out) {
    const auto found = object.find(kNonFiniteKey);
    // The object must hold this one string member and nothing else; on false, out keeps its old
    // value.
    if (object.size() != 1 || found == object.end() || !found->is_string()) return false;
    const std::string& text = found->get_ref<const std::string&>();
    if (text == "nan") out = std::numeric_limits<double>::quiet_NaN();
    else if (text == "inf") out = std::numeric_limits<double>::infinity();
    else if (text == "-inf") out = -std::numeric_limits<double>::infinity();
    else return false;
    return true;
}

std::string serialize(const Values& values) {
    json document = json::object();
    for (const auto& [key, value] : values) {
        std::visit(
            [&document, &key = key](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                // Left to the library, a NaN would be written as null, which parseInto drops, so
                // the key would be lost on the next load.
                if constexpr (std::is_same_v<T, double>) document[key] = encodeReal(held);
                else document[key] = held;
            },
            value);
    }
    // Replacing bad UTF-8 instead of throwing: a string set from broken bytes must not stop the save.
    return document.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

// False when the text is not a JSON object; entries of a type the store never writes are dropped.
bool parseInto(const std::string& text, Values& out, const std::string& path) {
    // The last argument turns exceptions off: malformed text gives a discarded value instead.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        double real = 0;
        // The order of these tests matters. The parser stores 5 as unsigned and -5 as signed, and
        // is_number_integer is true for both, so each gets its own branch. An unsigned value above
        // the long long maximum, such as 9223372036854775808, falls through to the real branch.
        if (value.is_boolean()) out[key] = value.get<bool>();
        else if (value.is_number_integer() && !value.is_number_unsigned()) out[key] = value.get<long long>();
        else if (value.is_number_unsigned() && value.get<unsigned long long>() <= std::numeric_limits<long long>::max())
            out[key] = value.get<long long>();
        else if (value.is_number()) out[key] = value.get<double>();
        else if (value.is_string()) out[key] = value.get<std::string>();
        else if (value.is_object() && decodeNonFinite(value, real)) out[key] = real;
        else logOnce("UserDefault: " + path + ": dropped key \"" + key + "\" of an unknown kind");
    }
    return true;
}

bool writeAll(int descriptor, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(descriptor, text.data() + written, text.size() - written);
        // A signal arrived before anything was written; the same range is tried again.
        if (result < 0 && errno == EINTR) continue;
        if (result <= 0) return false;
        // A write may take only part of the text, so the next round starts behind what was
        // accepted.
        written += static_cast<std::size_t>(result);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void syncFolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    // A bare file name has no folder part; its entry lives in the current directory.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// Write a sibling, sync it, rename it over the old file: a crash leaves the old or the new store.
bool writeAtomically(const std::string& path, const std::string& text, std::string& error) {
    // The sibling shares the target's folder, because a rename can replace a file atomically only
    // within one file system.
    const std::string temporary = path + ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = std::strerror(errno);
        return false;
    }
    const bool synced = writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    // The reason is taken before close, which may overwrite errno.
    if (!synced) error = std::strerror(errno);
    const bool closed = ::close(descriptor) == 0;
    if (synced && closed && ::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    // Still empty when the data was synced but close or rename failed; errno then belongs to that
    // call.
    if (error.empty()) error = std::strerror(errno);
    ::unlink(temporary.c_str());
    return false;
}

// Reals compare by their bits, so that storing -0.0 over 0.0 (or one NaN over another) is a change.
bool sameValue(const Value& a, const Value& b) {
    const auto* realA = std::get_if<double>(&a);
    const auto* realB = std::get_if<double>(&b);
    if (realA && realB) return std::memcmp(realA, realB, sizeof(double)) == 0;
    // Different alternatives compare unequal, so storing true over the integer 1 counts as a
    // change and alters the stored type.
    return a == b;
}

}  // namespace

UserDefault::FlushGroup::FlushGroup() { ++shared().m_openFlushGroups; }

UserDefault::FlushGroup::~FlushGroup() {
    UserDefault& store = shared();
    // The count drops before the call, since flush writes nothing while it is above zero.
    if (--store.m_openFlushGroups == 0) store.flush();
}

UserDefault& UserDefault::shared() {
    static UserDefault instance;
    return instance;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value* value = find(key);
    if (!value) return defaultValue;
    if (const auto* integer = std::get_if<long long>(value)) {
        const bool fits = *integer >= std::numeric_limits<int>::min() && *integer <= std::numeric_limits<int>::max();
        return fits ? static_cast<int>(*integer) : defaultValue;
    }
    if (const auto* flag = std::get_if<bool>(value)) return *flag ? 1 : 0;
    if (const auto* real = std::get_if<double>(value)) {
        // The bounds are open and one beyond the int range because the cast drops the fraction:
        // 2147483647.9 still fits and gives 2147483647, while 2147483648.0 gives the default.
        // Casting a value outside the range would be undefined.
        const bool fits = std::isfinite(*real) && *real > std::numeric_limits<int>::min() - 1.0 &&
                          *real < std::numeric_limits<int>::max() + 1.0;
        return fits ? static_cast<int>(*real) : defaultValue;
    }
    return defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value* value = find(key);
    if (!value) return defaultValue;
    if (const auto* flag = std::get_if<bool>(value)) return *flag;
    if (const auto* integer = std::get_if<long long>(value)) return *integer != 0;
    // NaN differs from 0 and therefore reads as true.
    if (const auto* real = std::get_if<double>(value)) return *real != 0;
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const Value* value = find(key);
    if (!value) return defaultValue;
    if (const auto* real = std::get_if<double>(value)) return *real;
    if (const auto* integer = std::get_if<long long>(value)) return static_cast<double>(*integer);
    if (const auto* flag = std::get_if<bool>(value)) return *flag ? 1.0 : 0.0;
    return defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value* value = find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : defaultValue;
}

// The cast selects the integer alternative of Value, so that the int is not left to choose among
// long long, bool and double.
void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, static_cast<long long>(value)); }

void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, value); }

// The widened value is exact, so 0.1f read back with getDoubleForKey gives about 0.10000000149,
// not 0.1.
void UserDefault::setFloatForKey(const std::string& key, float value) { store(key, static_cast<double>(value)); }

void UserDefault::setDoubleForKey(const std::string& key, double value) { store(key, value); }

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { store(key, value); }

bool UserDefault::flush() {
    ensureLoaded();
    if (!m_dirty || m_openFlushGroups > 0) return true;
    std::string error;
    if (!writeAtomically(m_filePath, serialize(m_values), error)) {
        log("UserDefault: cannot write %s: %s", m_filePath.c_str(), error.c_str());
        return false;
    }
    // Cleared before the listener runs, so a value the listener sets stays pending for the next
    // flush.
    m_dirty = false;
    if (m_flushListener) m_flushListener();
    return true;
}

void UserDefault::reload() {
    m_values.clear();
    m_dirty = false;
    // Set before the file is read: recovery calls flush, whose ensureLoaded would otherwise start
    // this load again.
    m_loaded = true;
    m_filePath = FileUtils::shared().getWritablePath() + kFileName;
    std::error_code error;
    if (!fs::exists(m_filePath, error)) return;  // a fresh install
    std::string text;
    if (FileUtils::readTextAtPath(m_filePath, text) && parseInto(text, m_values, m_filePath)) return;
    recoverFromUnreadableFile();
}

const std::string& UserDefault::getFilePath() {
    ensureLoaded();
    return m_filePath;
}

void UserDefault::ensureLoaded() {
    if (!m_loaded) reload();
}

// The pointer leads into m_values. Storing other keys leaves it valid, but reload destroys what it
// points to.
const UserDefault::Value* UserDefault::find(const std::string& key) {
    ensureLoaded();
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

void UserDefault::store(const std::string& key, Value value) {
    ensureLoaded();
    auto found = m_values.find(key);
    // Rewriting an equal value leaves the store clean, so a later flush does not touch the disk
    // for it.
    if (found != m_values.end() && sameValue(found->second, value)) return;
    m_values.insert_or_assign(key, std::move(value));
    m_dirty = true;
}

// The player's progress is never silently thrown away: the unreadable file is kept for
// inspection under a new name and the game goes on with an empty store.
void UserDefault::recoverFromUnreadableFile() {
    m_values.clear();
    std::string error;
    const std::string keptAs = FileUtils::setAside(m_filePath, error);
    if (keptAs.empty()) {
        // Leave the file where it is; the next flush replaces it.
        log("UserDefault: %s cannot be read nor moved aside (%s); starting an empty store", m_filePath.c_str(),
            error.c_str());
        m_dirty = true;
        return;
    }
    log("UserDefault: %s cannot be read; kept it as %s and started an empty store", m_filePath.c_str(), keptAs.c_str());
    // Marks the empty store as changed, since flush skips a clean one; the old name then holds an
    // empty object. Inside an open group the write waits for the group's end.
    m_dirty = true;
    flush();
}

}  // namespace eng
