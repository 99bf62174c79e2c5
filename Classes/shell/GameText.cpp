/*
 * Keeps the language in force and resolves text keys against per-language tables that are loaded
 * on first need and then kept. Setting the language moves text lookup and the picture overlay
 * together, but does not save the choice; save() and saved() handle the stored code separately.
 * Lookups fall back to Chinese, either from its table or from the string the caller brings.
 */
#include "Classes/shell/GameText.h"

#include "Classes/shell/ProfileKeys.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/graphics/Label.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/io/UserDefault.h"

namespace {

// The overlay folder of the English pictures, inside every asset folder.
constexpr char kEnglishOverlay[] = "lang/en/";

GameLanguage& languageInForce() {
    static GameLanguage language = GameLanguage::Chinese;
    return language;
}

}  // namespace

GameLanguage GameText::language() { return languageInForce(); }

void GameText::setLanguage(GameLanguage language) {
    languageInForce() = language;
    eng::FileUtils::shared().setOverlayFolder(language == GameLanguage::English ? kEnglishOverlay : "");
}

const GameText::Table& GameText::table(GameLanguage language) {
    static std::map<GameLanguage, Table> tables;
    auto found = tables.find(language);
    if (found != tables.end()) return found->second;
    // The entry is made before the file is read, so a language whose file yields nothing keeps an
    // empty table and is not read again. Map nodes stay put when the other language is added, so
    // references handed out earlier remain valid.
    Table& loaded = tables[language];
    const std::string file = std::string("texts/text_") + code(language) + ".plist";
    eng::Dictionary* dictionary = eng::PropertyList::readDictionary(file);
    for (const std::string& key : dictionary->allKeys()) loaded[key] = dictionary->stringForKey(key);
    return loaded;
}

const std::string& GameText::text(const std::string& key) {
    // The language in force is tried first, then Chinese. In Chinese both passes search the same
    // cached table, which changes nothing.
    for (GameLanguage language : {languageInForce(), GameLanguage::Chinese}) {
        const Table& texts = table(language);
        auto found = texts.find(key);
        if (found != texts.end()) return found->second;
    }
    eng::logOnce("text table: no text for \"" + key + "\"");
    // The result is a reference, so the missing key needs storage that outlives the call. Asking
    // again for the same key returns the entry already stored.
    static std::map<std::string, std::string> keysShown;
    return keysShown.emplace(key, key).first->second;
}

std::string GameText::translated(const std::string& key, const std::string& chinese) {
    // Chinese needs no lookup here, so the caller's data wins even if the Chinese table has the
    // key.
    if (languageInForce() == GameLanguage::Chinese) return chinese;
    const Table& texts = table(languageInForce());
    auto found = texts.find(key);
    return found == texts.end() ? chinese : found->second;
}

std::string GameText::enemyName(int enemyId, const std::string& chinese) {
    // Ordinary enemies twelve ids apart share a look and its name; bosses and the gold runner
    // have names of their own.
    constexpr int kLooks = 12, kOrdinaryIds = 48;
    // Id 27 becomes 27 % 12 = 3 and reads "enemy_name_3"; id 50 is past the ordinary range and
    // keeps its own number, as does a negative id.
    const int nameId = enemyId >= 0 && enemyId < kOrdinaryIds ? enemyId % kLooks : enemyId;
    return translated("enemy_name_" + std::to_string(nameId), chinese);
}

eng::Label* GameText::addLabel(eng::Node* parent, const std::string& text, float size, eng::Point at,
                               eng::Color3B color) {
    eng::Label* label = eng::Label::create(text, kFont, size);
    if (!label) return nullptr;
    label->setAnchorPoint(eng::Point(0.5f, 0.5f));
    label->setPosition(at);
    label->setColor(color);
    parent->addChild(label, 1);
    return label;
}

const char* GameText::code(GameLanguage language) { return language == GameLanguage::English ? "en" : "zh"; }

// On false `language` is left untouched, so a caller can preset its fallback.
bool GameText::fromCode(const std::string& code, GameLanguage& language) {
    if (code == "zh") language = GameLanguage::Chinese;
    else if (code == "en") language = GameLanguage::English;
    else return false;
    return true;
}

GameLanguage GameText::forLocale(const std::string& locale) {
    // Cuts at the first separator: "zh_CN.UTF-8" gives "zh" and "C.UTF-8" gives "C". With no
    // separator the whole string is kept, so "de" stays "de".
    const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    const bool noLanguage = language.empty() || language == "C" || language == "POSIX";
    return noLanguage || language == "zh" ? GameLanguage::Chinese : GameLanguage::English;
}

bool GameText::saved(GameLanguage& language) {
    return fromCode(eng::UserDefault::shared().getStringForKey(ProfileKeys::kLanguage, ""), language);
}

void GameText::save(GameLanguage language) {
    eng::UserDefault::shared().setStringForKey(ProfileKeys::kLanguage, code(language));
    eng::UserDefault::shared().flush();
}
