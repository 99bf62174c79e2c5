#include "tools/assetlint/AssetChecks.h"

#include <algorithm>
#include <map>

#include "Classes/shell/AnimatePacker.h"
#include "Classes/shell/AnimationEngine.h"
#include "engine/actions/Animation.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaxDelegate.h"
#include "engine/io/SaxParser.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"
#include "tools/assetlint/LintReport.h"
#include "tools/assetlint/Manifest.h"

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

// A sheet must parse with a non-empty "frames" dictionary, its texture must decode, and every
// frame it lists must be in the frame cache once it is loaded.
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
    for (const std::string& frame : frames->allKeys())
        if (!cache.hasSpriteFrame(frame)) context.report.add("frame entry does not load", frame, sheet);
}

// The animation names a pack defines, in file order (a <name> before any <animation> names nothing).
class PackAnimationNames : public eng::SaxDelegate {
public:
    std::vector<std::string> names;

    void startElement(const std::string& name, const Attributes&) override {
        if (name == "animation") m_inAnimation = true;
        m_inName = m_inAnimation && name == "name";
        if (m_inName) m_text.clear();
    }
    void text(const std::string& text) override {
        if (m_inName) m_text += text;
    }
    void endElement(const std::string& name) override {
        if (name == "name" && m_inName) names.push_back(m_text);
        m_inName = false;
    }

private:
    bool m_inAnimation = false;
    bool m_inName = false;
    std::string m_text;
};

class EmptyDelegate : public eng::SaxDelegate {
public:
    void startElement(const std::string&, const Attributes&) override {}
    void text(const std::string&) override {}
    void endElement(const std::string&) override {}
};

// The pack that defines each animation last (the one whose record the game keeps).
std::map<std::string, std::string> packOfEachAnimation(const std::vector<std::string>& packs) {
    std::map<std::string, std::string> packOf;
    for (const std::string& pack : packs) {
        PackAnimationNames reader;
        if (!eng::SaxParser::parse(pack, reader)) continue;
        for (const std::string& name : reader.names) packOf[name] = pack;
    }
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

void checkSounds(LintContext& context) {
    for (const std::string& sound : context.manifest.filesWithExtension(".mp3")) {
        std::vector<unsigned char> bytes;
        if (!exists(sound) || !files().readBytes(sound, bytes)) continue;
        if (bytes.empty()) context.report.add("empty sound", sound);
        else if (!looksLikeMp3(bytes)) context.report.add("sound is not MP3", sound);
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

}  // namespace

const std::vector<AssetCheck>& assetChecks() {
    static const std::vector<AssetCheck> checks = {
        {"files exist", checkFilesExist},
        {"images decode", checkImages},
        {"sounds are MP3", checkSounds},
        {"animation packs load", checkAnimationPacks},
        {"sheets and particles load", checkSheetsAndParticles},
        {"frames are in the sheets", checkFrames},
        {"animations are in the packs", checkAnimations},
        {"layouts hold their widgets", checkLayoutWidgets},
    };
    return checks;
}
