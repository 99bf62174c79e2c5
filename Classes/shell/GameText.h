#pragma once
#include <map>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

/// The two languages the game speaks.
enum class GameLanguage { Chinese, English };

/// The game's texts by key, in the language the player chose. Texts live in one table per
/// language ("texts/text_zh.plist", "texts/text_en.plist", a dictionary of key → text); the
/// pictures that carry captions have an English version in the asset overlay "lang/en/", which
/// the file lookup searches first while the game runs in English. Main thread only.
class GameText {
public:
    /// The language in force; Chinese until `setLanguage`.
    static GameLanguage language();
    /// Switches the texts and the picture overlay. Pictures already loaded stay as they are:
    /// whoever switches at run time purges the caches and builds the screens anew.
    static void setLanguage(GameLanguage language);

    /// The text of the key in the language in force; the Chinese text when the language's table
    /// lacks it, and the key itself (one log line) when neither table has it.
    static const std::string& text(const std::string& key);
    /// For texts whose Chinese comes with the data (the mission table): the language's own text
    /// of the key, else `chinese` as it is.
    static std::string translated(const std::string& key, const std::string& chinese);

    /// The name of an enemy of the table, in the language in force (`chinese`: the table's own).
    static std::string enemyName(int enemyId, const std::string& chinese);

    /// The font the labels of the game's texts ask for (chosen by the text's characters).
    static constexpr const char* kFont = "Thonburi";
    /// A label of `text` in that font, centred on `at` of `parent` (one z above its pictures);
    /// null, and nothing added, when the label cannot be made.
    static eng::Label* addLabel(eng::Node* parent, const std::string& text, float size, eng::Point at,
                                eng::Color3B color = eng::Color3B::white());

    /// "zh" / "en" as stored in the save and given to `--lang`.
    static const char* code(GameLanguage language);
    /// The language of a code; false for anything but "zh" and "en".
    static bool fromCode(const std::string& code, GameLanguage& language);
    /// The language for a system locale ("zh_CN.UTF-8", "en-GB", "de"): Chinese for Chinese
    /// locales and for none ("", "C", "POSIX": the game's own language), English for every other.
    static GameLanguage forLocale(const std::string& locale);

    /// The language the save holds under "language", when it holds a known one.
    static bool saved(GameLanguage& language);
    static void save(GameLanguage language);

private:
    using Table = std::map<std::string, std::string>;
    static const Table& table(GameLanguage language);
};
