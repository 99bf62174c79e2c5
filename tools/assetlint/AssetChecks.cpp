#include "tools/assetlint/AssetChecks.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <set>

#include "Classes/shell/AnimatePacker.h"
#include "Classes/shell/AnimationEngine.h"
#include "engine/actions/Animation.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaxDelegate.h"
#include "engine/io/SaxParser.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"
#include "tools/assetlint/LevelChecks.h"
#include "tools/assetlint/LintReport.h"
#include "tools/assetlint/Manifest.h"
#include "tools/assetlint/TableCheck.h"

namespace {

using Kind = ManifestEntry::Kind;

eng::FileUtils& files() { return eng::FileUtils::shared(); }

bool exists(const std::string& name) { return files().isFileExist(name); }

// A property list is a particle emitter when it says how many particles it has; every other
// property list the manifest names directly is a sheet's frame list.
bool isParticleList(const eng::Dictionary& root) { return root.objectForKey("maxParticles") != nullptr; }

// The texture a frame list draws from: its metadata's file next to it, else the list's own name
// with ".png" (the engine's rule for sheets).
std::string textureOfSheet(const std::string& sheet, const eng::Dictionary& root) {
    const eng::Dictionary* metadata = root.dictionaryForKey("metadata");
    const std::string named = metadata ? metadata->stringForKey("textureFileName") : std::string();
    if (!named.empty()) return files().fullPathFromRelativeFile(named, sheet);
    const std::size_t dot = sheet.rfind('.');
    return (dot == std::string::npos ? sheet : sheet.substr(0, dot)) + ".png";
}

// Sprites are drawn with a clear border: a frame with ink on its outermost pixels has lost what
// ran past them, and a frame with no ink shows nothing. Fainter pixels than this count as none.
constexpr int kInkAlpha = 16;

void checkFrameInk(LintContext& context, const std::string& name, const eng::SpriteFrame& frame,
                   const std::string& sheet) {
    const SDL_Surface* surface = frame.getTexture() ? frame.getTexture()->getSurface() : nullptr;
    if (!surface) return;
    const eng::Rect& rect = frame.getRect();
    const int left = static_cast<int>(rect.minX()), top = static_cast<int>(rect.minY());
    const int width = static_cast<int>(frame.isRotated() ? rect.size.height : rect.size.width);
    const int height = static_cast<int>(frame.isRotated() ? rect.size.width : rect.size.height);
    int ink = 0, edgeInk = 0;
    for (int y = std::max(0, top); y < std::min(surface->h, top + height); ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = std::max(0, left); x < std::min(surface->w, left + width); ++x) {
            if (row[x * 4 + 3] < kInkAlpha) continue;  // RGBA32: alpha is the fourth byte
            ++ink;
            if (x == left || y == top || x == left + width - 1 || y == top + height - 1) ++edgeInk;
        }
    }
    if (ink == 0) context.report.add("frame shows nothing", name, sheet);
    else if (edgeInk > 0)
        context.report.add("frame is drawn up to its edge", name, sheet + ", " + std::to_string(edgeInk) + " pixels");
}

// A sheet must parse with a non-empty "frames" dictionary, its texture must decode, and every
// frame it lists must be in the frame cache once it is loaded and hold a picture clear of its edge.
void checkSheet(LintContext& context, const std::string& sheet) {
    if (!context.sheetsChecked.insert(sheet).second) return;
    if (!exists(sheet)) return context.report.add("missing frame list", sheet);
    eng::Dictionary* root = eng::PropertyList::readDictionary(sheet);
    const eng::Dictionary* frames = root->dictionaryForKey("frames");
    if (!frames || frames->count() == 0) return context.report.add("frame list without frames", sheet);
    const std::string texture = textureOfSheet(sheet, *root);
    if (!eng::TextureCache::shared().addImage(texture))
        return context.report.add("frame list texture does not load", sheet, texture);

    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::shared();
    cache.addSpriteFramesWithFile(sheet);
    for (const std::string& frame : frames->allKeys()) {
        if (!cache.hasSpriteFrame(frame)) context.report.add("frame entry does not load", frame, sheet);
        else checkFrameInk(context, frame, *cache.spriteFrameByName(frame), sheet);
    }
}

class EmptyDelegate : public eng::SaxDelegate {
public:
    void startElement(const std::string&, const Attributes&) override {}
    void text(const std::string&) override {}
    void endElement(const std::string&) override {}
};

// The pack that defines each animation last (the one whose record the game keeps).
std::map<std::string, std::string> packOfEachAnimation(const std::vector<std::string>& packs) {
    std::map<std::string, std::string> packOf;
    for (const std::string& pack : packs)
        if (const std::set<std::string>* names = AnimatePacker::getInstance()->namesOfPack(pack))
            for (const std::string& name : *names) packOf[name] = pack;
    return packOf;
}

// Each frame an animation names must have been in the frame cache when its pack was loaded:
// in one of the pack's own sheets or a sheet loaded before it. A frame that is in the cache now
// but not in the animation came from a sheet loaded later.
void checkAnimationFrames(LintContext& context, const std::string& name, const std::string& pack) {
    const Animate* record = AnimatePacker::getInstance()->findAnimate(name);
    const eng::Animation* animation = eng::AnimationCache::shared().animationByName(name);
    if (!record || !animation) return context.report.add("animation of a pack is not cached", name, pack);
    if (record->spriteFrames.empty()) return context.report.add("animation without frames", name, pack);

    const std::vector<eng::SpriteFrame*>& played = animation->getFrames();
    const eng::SpriteFrameCache& cache = eng::SpriteFrameCache::shared();
    for (const std::string& frame : record->spriteFrames) {
        if (!cache.hasSpriteFrame(frame)) {
            context.report.add("frame of an animation is in no sheet", frame, "animation " + name + " of " + pack);
        } else if (std::find(played.begin(), played.end(), cache.spriteFrameByName(frame)) == played.end()) {
            context.report.add("frame of an animation comes from a sheet loaded after its pack", frame,
                               "animation " + name + " of " + pack);
        }
    }
}

// --- the checks ---

void checkFilesExist(LintContext& context) {
    for (const std::string& name : context.manifest.namesOf(Kind::File))
        if (!exists(name)) context.report.add("missing file", name);
}

void checkImages(LintContext& context) {
    for (const std::string& image : context.manifest.filesWithExtension(".png")) {
        if (!exists(image)) continue;
        eng::RefPtr<eng::Texture2D> texture = eng::Texture2D::createWithFile(image);
        if (!texture) context.report.add("image does not decode", image);
    }
}

// An MP3 starts with an ID3 tag or straight with a frame's sync bits.
bool looksLikeMp3(const std::vector<unsigned char>& bytes) {
    if (bytes.size() >= 3 && bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') return true;
    return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

// A sound must decode in the mixer both ways the game plays sounds: streamed as a tune and
// decoded whole as an effect. The backend only logs a file it cannot decode, so what it does
// with the file tells: a tune that plays becomes the current tune, a looping effect that plays
// keeps a channel busy until stopped.
std::string soundDecodeFailure(eng::SdlMixerAudioBackend& mixer, const eng::SoundFile& sound) {
    mixer.playMusic(sound, false);
    const bool tunePlays = mixer.currentMusicPath() == sound.path;
    mixer.stopMusic();
    const int before = mixer.playingEffectCount();
    mixer.playEffect(1, sound, true);
    const bool effectPlays = mixer.playingEffectCount() > before;
    mixer.unloadEffect(sound);
    if (!tunePlays && !effectPlays) return "neither as a tune nor as an effect";
    if (!tunePlays) return "as a tune";
    if (!effectPlays) return "as an effect";
    return std::string();
}

void checkSounds(LintContext& context) {
    eng::SdlMixerAudioBackend mixer;
    for (const std::string& sound : context.manifest.filesWithExtension(".mp3")) {
        std::vector<unsigned char> bytes;
        if (!exists(sound) || !files().readBytes(sound, bytes)) continue;
        if (bytes.empty()) {
            context.report.add("empty sound", sound);
        } else if (!looksLikeMp3(bytes)) {
            context.report.add("sound is not MP3", sound);
        } else {
            const std::string failure = soundDecodeFailure(mixer, {sound, files().fullPathForFilename(sound)});
            if (!mixer.hasDevice()) return context.report.add("sounds cannot be decoded", "no audio device opens");
            if (!failure.empty()) context.report.add("sound does not decode", sound, failure);
        }
    }
}

// A character-map font line: "FILE:CELLWIDTH:CELLHEIGHT:FIRSTCHAR", then optionally ":LASTCHAR"
// when the labels print a character beyond '9' (which may itself be ':').
struct CharMapFont {
    std::string file;
    int cellWidth = 0, cellHeight = 0;
    char first = '0', last = '9';
};

bool positiveNumber(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(text);
    return value > 0;
}

bool parseFontLine(const std::string& line, CharMapFont& font) {
    const std::size_t afterFile = line.find(':');
    const std::size_t afterWidth = afterFile == std::string::npos ? afterFile : line.find(':', afterFile + 1);
    const std::size_t afterHeight = afterWidth == std::string::npos ? afterWidth : line.find(':', afterWidth + 1);
    if (afterHeight == std::string::npos) return false;
    font.file = line.substr(0, afterFile);
    const std::string characters = line.substr(afterHeight + 1);
    if (font.file.empty() || !positiveNumber(line.substr(afterFile + 1, afterWidth - afterFile - 1), font.cellWidth) ||
        !positiveNumber(line.substr(afterWidth + 1, afterHeight - afterWidth - 1), font.cellHeight)) {
        return false;
    }
    if (characters.size() == 1) {
        font.first = characters[0];
        return true;
    }
    if (characters.size() != 3 || characters[1] != ':') return false;
    font.first = characters[0];
    font.last = characters[2];
    return true;
}

std::string cellsText(int count) { return std::to_string(count) + (count == 1 ? " cell" : " cells"); }

// The image must be one row of whole cells from the first character through '9' (or the last
// character named), and a label built from it must lay the ten digits out cell by cell.
void checkFont(LintContext& context, const CharMapFont& font) {
    if (!exists(font.file)) return context.report.add("missing font", font.file);
    const eng::Texture2D* image = eng::TextureCache::shared().addImage(font.file);
    if (!image) return context.report.add("font image does not decode", font.file);
    const int wide = image->getPixelsWide(), high = image->getPixelsHigh();
    const std::string size = std::to_string(wide) + " x " + std::to_string(high);
    if (high != font.cellHeight) {
        return context.report.add("font image height is not its cell height", font.file,
                                  size + ", cells " + std::to_string(font.cellHeight) + " high");
    }
    if (wide % font.cellWidth != 0) {
        return context.report.add("font image is not a whole number of cells", font.file,
                                  size + ", cells " + std::to_string(font.cellWidth) + " wide");
    }
    const char last = std::max(font.last, '9');
    const int needed = last - font.first + 1;
    if (font.first > '0' || wide / font.cellWidth < needed) {
        return context.report.add("font does not hold every character its labels print", font.file,
                                  cellsText(wide / font.cellWidth) + " from '" + font.first + "', the digits" +
                                      (last > '9' ? std::string(" and '") + last + "'" : std::string()) +
                                      " need " + (font.first > '0' ? "a first cell at '0' or before" : cellsText(needed)));
    }
    const std::string digits = "0123456789";
    eng::LabelAtlas* label = eng::LabelAtlas::create(digits, font.file, font.cellWidth, font.cellHeight, font.first);
    const float expectedWidth = static_cast<float>(font.cellWidth) * static_cast<float>(digits.size());
    if (!label || label->getContentSize().width != expectedWidth ||
        label->getContentSize().height != static_cast<float>(font.cellHeight)) {
        context.report.add("font label does not lay out its digits", font.file);
    }
}

void checkFonts(LintContext& context) {
    for (const std::string& line : context.manifest.namesOf(Kind::Font)) {
        CharMapFont font;
        if (!parseFontLine(line, font)) context.report.add("font line unreadable", line);
        else checkFont(context, font);
    }
}

// Loads the packs the way the loading screen does (the game's order, then the drop-item sheet),
// then looks at each pack the manifest names: it loaded, its sheets are sound, every frame of
// every animation it defines was there in time.
void checkAnimationPacks(LintContext& context) {
    AnimationEngine::sharedEngine()->loadAnimation(AnimationEngine::kGameAnimations);

    std::vector<std::string> loadedPacks;
    for (const std::string& pack : context.manifest.filesWithExtension(".xml")) {
        if (!exists(pack)) continue;
        const std::vector<std::string>* sheets = AnimatePacker::getInstance()->sheetsOfPack(pack);
        if (!sheets) {
            EmptyDelegate ignored;
            if (!eng::SaxParser::parse(pack, ignored)) context.report.add("animation pack does not parse", pack);
            else context.report.add("animation pack that the game does not load", pack);
            continue;
        }
        loadedPacks.push_back(pack);
        for (const std::string& sheet : *sheets) checkSheet(context, files().fullPathFromRelativeFile(sheet, pack));
    }
    for (const auto& [animation, pack] : packOfEachAnimation(loadedPacks))
        checkAnimationFrames(context, animation, pack);
}

// Property lists the manifest names directly: frame lists the game loads on its own, and particles.
void checkSheetsAndParticles(LintContext& context) {
    for (const std::string& list : context.manifest.filesWithExtension(".plist")) {
        if (!exists(list)) continue;
        if (isParticleList(*eng::PropertyList::readDictionary(list))) {
            eng::RefPtr<eng::ParticleSystem> particles = eng::ParticleSystem::create(list);
            if (!particles) context.report.add("particle system does not load", list);
        } else {
            checkSheet(context, list);
        }
    }
}

void checkFrames(LintContext& context) {
    const eng::SpriteFrameCache& cache = eng::SpriteFrameCache::shared();
    for (const std::string& frame : context.manifest.namesOf(Kind::Frame))
        if (!cache.hasSpriteFrame(frame)) context.report.add("missing frame", frame);
}

void checkAnimations(LintContext& context) {
    const eng::AnimationCache& cache = eng::AnimationCache::shared();
    for (const std::string& name : context.manifest.namesOf(Kind::Animation)) {
        const eng::Animation* animation = cache.animationByName(name);
        if (!animation) context.report.add("missing animation", name);
        else if (animation->getFrameCount() == 0) context.report.add("animation plays no frame", name);
    }
}

// Widget names come as "LAYOUT:NAME"; each layout is read once, and every name it must hold is
// looked up the way the game finds it.
void checkLayoutWidgets(LintContext& context) {
    std::map<std::string, std::vector<std::string>> namesByLayout;
    for (const std::string& entry : context.manifest.namesOf(Kind::Widget)) {
        const std::size_t colon = entry.rfind(':');
        if (colon == std::string::npos) {
            context.report.add("widget line without a layout", entry);
            continue;
        }
        namesByLayout[entry.substr(0, colon)].push_back(entry.substr(colon + 1));
    }
    for (const auto& [layout, names] : namesByLayout) {
        const eng::RefPtr<eng::Widget> root(eng::UILayoutReader::widgetFromJsonFile(layout));
        if (!root) {
            context.report.add("layout does not load", layout);
            continue;
        }
        for (const std::string& name : names)
            if (!eng::findWidget(root.get(), name)) context.report.add("missing widget", layout + ":" + name);
    }
}

// Every picture a layout names must load the way its widget loads it: an image file that
// decodes, or a frame of the sheets loaded by now.
void checkLayoutPictures(LintContext& context) {
    for (const std::string& layout : context.manifest.layouts()) {
        for (const eng::UILayoutReader::NamedPicture& picture : eng::UILayoutReader::picturesOfJsonFile(layout)) {
            if (!eng::loadPicture(picture.name, picture.source)) {
                context.report.add("picture of a layout does not load", picture.name,
                                   layout + ", " + picture.widget + " " + picture.field);
            }
        }
    }
}

}  // namespace

const std::vector<AssetCheck>& assetChecks() {
    static const std::vector<AssetCheck> checks = {
        {"files exist", checkFilesExist},
        {"images decode", checkImages},
        {"sounds are MP3 and decode", checkSounds},
        {"character-map fonts fit their cells", checkFonts},
        {"animation packs load", checkAnimationPacks},
        {"sheets and particles load", checkSheetsAndParticles},
        {"frames are in the sheets", checkFrames},
        {"animations are in the packs", checkAnimations},
        {"layouts hold their widgets", checkLayoutWidgets},
        {"pictures of the layouts load", checkLayoutPictures},
        {"tables hold their keys", checkTables},
        {"level maps and wave scripts follow the level conventions", checkLevels},
    };
    return checks;
}
