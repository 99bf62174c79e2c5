/*
 * Reads animation packs into the engine's caches and hands out actions built from them. Loading
 * parses the file into a PackReader, loads the sheets, then builds the animations from the sheets'
 * frames. Per path it remembers the sheets and names, which freeAnimations uses to undo the load.
 * The getters look in the engine's cache, and getSequence adds the flips kept in the pack's
 * record.
 */
#include "Classes/shell/AnimatePacker.h"

#include <cassert>
#include <cstdlib>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/FlipX.h"
#include "engine/actions/FlipY.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SaxDelegate.h"
#include "engine/io/SaxParser.h"

namespace {

// Collects a pack's sheet names and animation records. The text of an element is gathered
// until it closes (the parser may split it) and then applied as written, untrimmed.
class PackReader : public eng::SaxDelegate {
public:
    std::vector<std::string> sheets;
    std::vector<Animate> animates;

    void startElement(const std::string& name, const Attributes&) override {
        m_open.push_back({name, std::string(), false});
        // The record is made when the element opens, because its fields close, and are applied,
        // before it does.
        if (name == "animation") animates.emplace_back();
    }

    void text(const std::string& text) override {
        if (m_open.empty()) return;
        // Text goes to the innermost open element. Pieces are joined, so "wa" followed by "ve" is
        // applied once as "wave".
        m_open.back().text += text;
        m_open.back().hasText = true;
    }

    void endElement(const std::string&) override {
        if (m_open.empty()) return;
        const OpenElement element = std::move(m_open.back());
        m_open.pop_back();
        // An element without text is not applied, so an empty delay leaves the record's 0 and an
        // empty plist adds no sheet.
        if (element.hasText) apply(element.name, element.text);
    }

private:
    struct OpenElement {
        std::string name;
        std::string text;
        bool hasText;
    };
    // The elements now open, outermost first; the closing tag's name is not needed because the
    // last entry is the one that closes.
    std::vector<OpenElement> m_open;

    void apply(const std::string& element, const std::string& text) {
        if (element == "plist") {
            sheets.push_back(text);
            return;
        }
        // Record fields before any <animation> have no record to belong to.
        if (animates.empty()) return;
        // The latest record stays current until another animation element opens, even after its
        // own has closed.
        Animate& current = animates.back();
        // A repeated name, delay or flip overwrites the earlier one, while sprite frames add up in
        // file order. A delay that is not a number becomes 0, and other element names are ignored.
        if (element == "name") current.name = text;
        else if (element == "delay") current.delay = static_cast<float>(std::atof(text.c_str()));
        else if (element == "flipX") current.flipX = text == "true";
        else if (element == "flipY") current.flipY = text == "true";
        else if (element == "spriteFrame") current.spriteFrames.push_back(text);
    }
};

// The frames of a record that the sprite-frame cache holds; a missing one is skipped and reported.
std::vector<eng::SpriteFrame*> framesOf(const Animate& animate) {
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::shared();
    std::vector<eng::SpriteFrame*> frames;
    // Order is kept around a gap: of three names with the second missing, the first and third
    // remain and the animation is one frame shorter.
    for (const std::string& frameName : animate.spriteFrames) {
        if (cache.hasSpriteFrame(frameName)) frames.push_back(cache.spriteFrameByName(frameName));
        else eng::reportMissingAsset("sprite frame of animation " + animate.name, frameName);
    }
    return frames;
}

}  // namespace

void AnimatePacker::loadAnimations(const std::string& path) {
    PackReader reader;
    // The parser reports an unreadable pack itself; such a pack loads nothing.
    if (!eng::SaxParser::parse(path, reader)) return;

    // Sheets must be loaded before the animations are built, because framesOf finds frames in the
    // cache they fill.
    const eng::FileUtils& files = eng::FileUtils::shared();
    for (const std::string& sheet : reader.sheets)
        eng::SpriteFrameCache::shared().addSpriteFramesWithFile(files.fullPathFromRelativeFile(sheet, path));

    // The entry is made even for a pack without animations, so namesOfPack then returns an empty
    // set rather than null.
    std::set<std::string>& names = m_namesOfPack[path];
    for (const Animate& animate : reader.animates) {
        names.insert(animate.name);
        eng::Animation* animation = eng::Animation::createWithSpriteFrames(framesOf(animate), animate.delay);
        eng::AnimationCache::shared().addAnimation(animation, animate.name);
        // When a pack uses a name twice, the later record wins here and the set holds the name
        // once.
        m_animates[animate.name] = animate;
    }
    m_sheetsOfPack[path] = reader.sheets;
    eng::logInfo("animation pack %s: %zu animations", path.c_str(), reader.animates.size());
}

void AnimatePacker::freeAnimations(const std::string& path) {
    const eng::FileUtils& files = eng::FileUtils::shared();
    // An unknown path gets an empty list here and in the names below; the loops do nothing and the
    // erasures remove the entries again, so freeing it changes nothing.
    for (const std::string& sheet : m_sheetsOfPack[path])
        eng::SpriteFrameCache::shared().removeSpriteFramesFromFile(files.fullPathFromRelativeFile(sheet, path));
    m_sheetsOfPack.erase(path);

    for (const std::string& name : m_namesOfPack[path]) {
        eng::AnimationCache::shared().removeAnimationByName(name);
        m_animates.erase(name);
    }
    // Comes after the loop, which walks the very set being erased.
    m_namesOfPack.erase(path);
}

eng::Animate* AnimatePacker::getAnimate(const std::string& name) const {
    eng::AnimationCache& cache = eng::AnimationCache::shared();
    return cache.hasAnimation(name) ? eng::Animate::create(cache.animationByName(name)) : nullptr;
}

eng::FiniteTimeAction* AnimatePacker::getSequence(const std::string& name) const {
    eng::Animate* animate = getAnimate(name);
    if (!animate) return nullptr;
    const Animate* record = findAnimate(name);
    // An animation in the cache without a pack record plays unflipped.
    const bool flipX = record && record->flipX;
    const bool flipY = record && record->flipY;
    // The flips take effect before the first frame shows. They are set even when false, which
    // clears a mirroring left by an earlier sequence.
    return eng::Sequence::create({eng::FlipX::create(flipX), eng::FlipY::create(flipY), animate});
}

eng::FiniteTimeAction* AnimatePacker::createSequence(const std::vector<eng::FiniteTimeAction*>& actions) {
    assert(actions.size() >= 2 && "a sequence needs at least two actions");
    // Matters when asserts are compiled out: an empty list then gives null, and a single action
    // comes back unwrapped.
    if (actions.empty()) return nullptr;
    eng::FiniteTimeAction* folded = actions.front();
    for (std::size_t i = 1; i < actions.size(); ++i)
        folded = eng::Sequence::createWithTwoActions(folded, actions[i]);
    return folded;
}

std::vector<eng::FiniteTimeAction*> AnimatePacker::untilNull(std::initializer_list<eng::FiniteTimeAction*> actions) {
    std::vector<eng::FiniteTimeAction*> listed;
    for (eng::FiniteTimeAction* action : actions) {
        // Stops at the first null wherever it stands, so a, null, b yields just a.
        if (!action) break;
        listed.push_back(action);
    }
    return listed;
}

const Animate* AnimatePacker::findAnimate(const std::string& name) const {
    const auto found = m_animates.find(name);
    // Points into the map: loading other packs leaves the pointer valid, though a redefinition
    // changes what it shows, and erasing the name in freeAnimations ends it.
    return found == m_animates.end() ? nullptr : &found->second;
}

const std::vector<std::string>* AnimatePacker::sheetsOfPack(const std::string& path) const {
    const auto found = m_sheetsOfPack.find(path);
    return found == m_sheetsOfPack.end() ? nullptr : &found->second;
}

const std::set<std::string>* AnimatePacker::namesOfPack(const std::string& path) const {
    const auto found = m_namesOfPack.find(path);
    return found == m_namesOfPack.end() ? nullptr : &found->second;
}
