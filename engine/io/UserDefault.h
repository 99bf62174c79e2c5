#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace eng {

/// The persistent key-value store of the player's state: typed values under string keys, kept in
/// memory and written to "UserDefault.json" in the writable directory by `flush`.
///
/// The file is loaded on first use. A file that cannot be read or parsed is renamed to
/// "UserDefault.json.corrupt-<YYYYMMDD-HHMMSS>", logged, and replaced by an empty store.
///
/// Reading a key stored with another type: numbers and booleans convert into each other
/// (a real read as an int is truncated towards zero; any non-zero number reads as true; a bool
/// reads as 0 or 1); text never converts to or from a number, and such a read — like a missing
/// key, or an int read of a number outside the int range — gives the caller's default.
class UserDefault {
public:
    /// While one lives, `flush` of the shared store only keeps its changes pending; the end of
    /// the outermost group writes them in one go. Changes that belong together (a won level's
    /// stars, the level it opens and the gold it pays) thus reach the file together: a crash
    /// before the group ends leaves the file as it was. Groups nest; main thread only.
    class FlushGroup {
    public:
        FlushGroup();
        ~FlushGroup();
        FlushGroup(const FlushGroup&) = delete;
        FlushGroup& operator=(const FlushGroup&) = delete;
    };

    static UserDefault& shared();

    int getIntegerForKey(const std::string& key, int defaultValue);
    bool getBoolForKey(const std::string& key, bool defaultValue);
    float getFloatForKey(const std::string& key, float defaultValue);
    double getDoubleForKey(const std::string& key, double defaultValue);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue);

    /// Setters change the memory copy only; `flush` makes them last.
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    /// Writes the store when it changed since the last write: to a temporary file that is synced
    /// and then renamed over the old one, so a crash leaves either the old or the new file.
    /// False (and one log line) when the file cannot be written; the changes stay pending.
    /// Inside a FlushGroup it writes nothing and answers true: the group's end writes.
    bool flush();
    /// Drops the memory copy, unflushed changes included, and loads the store of the current
    /// writable directory; later flushes write there.
    void reload();
    /// The file of the loaded store.
    const std::string& getFilePath();
    /// Called after every flush that wrote the file (a host whose files live in memory until it
    /// copies them to lasting storage); empty for none.
    void setFlushListener(std::function<void()> listener) { m_flushListener = std::move(listener); }

private:
    // Floats are kept as doubles: every float converts to a double and back unchanged.
    using Value = std::variant<long long, bool, double, std::string>;

    UserDefault() = default;
    void ensureLoaded();
    const Value* find(const std::string& key);
    void store(const std::string& key, Value value);
    void recoverFromUnreadableFile();

    std::map<std::string, Value> m_values;
    std::string m_filePath;
    bool m_loaded = false;
    bool m_dirty = false;
    int m_openFlushGroups = 0;
    std::function<void()> m_flushListener;
};

}  // namespace eng
