#include "host/desktop/Gallery.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <system_error>

#include "Classes/shell/AnimatePacker.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/JavaServices.h"
#include "Classes/data/LevelManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Layer.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"
#include "host/desktop/LevelMapView.h"
#include "host/desktop/LevelObjectsView.h"

namespace fs = std::filesystem;

namespace {

using Page = Gallery::Page;
using Kind = Gallery::Page::Kind;

constexpr float kWidth = 480;
constexpr float kHeight = 800;
constexpr float kHeaderHeight = 56;
constexpr char kFont[] = "sans";
constexpr float kNamePoints = 12;  // names must stay legible, underscores and all
constexpr double kTiltToTurn = 0.3;          // of the host's arrow-key tilt of 0.6
constexpr float kParticleRestartSeconds = 2;  // finite emitters start again after this pause

const eng::Color4B kBackground{34, 38, 46, 255};
const eng::Color4B kCellBackground{58, 64, 76, 255};
const eng::Color3B kNameColour{235, 235, 235};
const eng::Color3B kDetailColour{150, 200, 255};
const eng::Color3B kFaultColour{255, 110, 110};
// The level map the level objects stand on in the gallery's last page.
constexpr char kLevelObjectsMap[] = "maps/scheme1/map1_1.tmx";

// How many cells a page of each kind holds, and in how many columns.
struct Grid {
    int columns;
    int rows;
};
Grid gridFor(Kind kind) {
    switch (kind) {
    case Kind::LevelObjects:
    case Kind::Frames:
    case Kind::Animations: return {4, 5};
    case Kind::Images: return {3, 4};
    case Kind::Particles: return {2, 3};
    case Kind::Screen:
    case Kind::LevelMap: return {1, 1};
    }
    return {4, 5};
}

// --- what the asset tree holds ---

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Every file name under the search folders, relative to its folder; an earlier folder's file
// hides a later one's of the same name, as the game's look-ups do. A name is where the file
// stands in the folder, not where a link there points: a linked tree keeps its names.
std::set<std::string> assetNames() {
    std::set<std::string> names;
    for (const std::string& folder : eng::FileUtils::shared().getSearchPaths()) {
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            if (it->is_regular_file(error)) names.insert(it->path().lexically_relative(folder).generic_string());
        }
    }
    return names;
}

// A property list's picture: its metadata's "textureFileName" (or a particle list's), relative to
// the list, else the list's name with ".png".
std::string textureOf(const std::string& list, const eng::Dictionary& root) {
    const eng::Dictionary* metadata = root.dictionaryForKey("metadata");
    std::string named = metadata ? metadata->stringForKey("textureFileName") : root.stringForKey("textureFileName");
    if (!named.empty()) return eng::FileUtils::shared().fullPathFromRelativeFile(named, list);
    return list.substr(0, list.rfind('.')) + ".png";
}

// A level's map, "maps/scheme<chapter>/map<chapter>_<level>.tmx" (map0_0 is the gold map).
const std::regex kLevelMapName(R"(maps/scheme\d+/map(\d+)_(\d+)\.tmx)");

// Chapter and level of a level map's name.
std::pair<int, int> levelOfMap(const std::string& name) {
    std::smatch parts;
    if (!std::regex_match(name, parts, kLevelMapName)) return {0, 0};
    return {std::stoi(parts[1]), std::stoi(parts[2])};
}

// The levels in playing order, the gold map after them.
bool playsBefore(const std::string& a, const std::string& b) {
    const auto [chapterA, levelA] = levelOfMap(a);
    const auto [chapterB, levelB] = levelOfMap(b);
    if ((chapterA == 0) != (chapterB == 0)) return chapterB == 0;
    return std::make_pair(chapterA, levelA) < std::make_pair(chapterB, levelB);
}

// Cuts `names` into pages of the kind, titled "<title>  (first-last of count)".
void addPages(std::vector<Page>& pages, Kind kind, const std::string& title, const std::vector<std::string>& names) {
    const Grid grid = gridFor(kind);
    const std::size_t perPage = static_cast<std::size_t>(grid.columns * grid.rows);
    for (std::size_t first = 0; first < names.size(); first += perPage) {
        const std::size_t last = std::min(names.size(), first + perPage);
        Page page;
        page.kind = kind;
        page.title = title;
        if (names.size() > perPage)
            page.title += "  (" + std::to_string(first + 1) + "-" + std::to_string(last) + " of " +
                          std::to_string(names.size()) + ")";
        page.names.assign(names.begin() + static_cast<long>(first), names.begin() + static_cast<long>(last));
        pages.push_back(std::move(page));
    }
}

// Loads the packs as the game does, then every other pack and sheet of the tree, and lays out
// the pages: animations pack by pack, then frames sheet by sheet, then images, then particles,
// then each layout and map.
std::vector<Page> catalogue() {
    AnimationEngine::sharedEngine()->loadAnimation(AnimationEngine::kGameAnimations);
    AnimatePacker* packer = AnimatePacker::getInstance();
    eng::FileUtils& files = eng::FileUtils::shared();

    std::vector<Page> animationPages, framePages, particlePages;
    std::vector<std::string> pngs, screens, levelMaps;
    std::set<std::string> textures;
    for (const std::string& name : assetNames()) {
        if (endsWith(name, ".xml")) {
            if (!packer->sheetsOfPack(name)) packer->loadAnimations(name);
            const std::set<std::string>* animations = packer->namesOfPack(name);
            const std::vector<std::string>* sheets = packer->sheetsOfPack(name);
            if (!animations || !sheets || (animations->empty() && sheets->empty())) continue;
            addPages(animationPages, Kind::Animations, "Animations of " + name,
                     std::vector<std::string>(animations->begin(), animations->end()));
            for (const std::string& sheet : *sheets) textures.insert(files.fullPathFromRelativeFile(sheet, name));
        } else if (endsWith(name, ".plist") && name.rfind("wave/", 0) != 0) {  // wave scripts hold no pictures
            eng::Dictionary* root = eng::PropertyList::readDictionary(name);
            const eng::Dictionary* frames = root->dictionaryForKey("frames");
            if (frames) {
                eng::SpriteFrameCache::shared().addSpriteFramesWithFile(name);
                addPages(framePages, Kind::Frames, "Sheet " + name, frames->allKeys());
            } else if (root->objectForKey("maxParticles")) {
                addPages(particlePages, Kind::Particles, "Particles", {name});
            } else {
                continue;
            }
            textures.insert(textureOf(name, *root));
        } else if (endsWith(name, ".png")) {
            pngs.push_back(name);
        } else if (std::regex_match(name, kLevelMapName)) {
            levelMaps.push_back(name);
        } else if (endsWith(name, ".json") || endsWith(name, ".tmx")) {
            screens.push_back(name);
        }
    }
    std::vector<std::string> images;
    for (const std::string& png : pngs)
        if (!textures.count(png)) images.push_back(png);

    std::vector<Page> pages = std::move(animationPages);
    pages.insert(pages.end(), framePages.begin(), framePages.end());
    addPages(pages, Kind::Images, "Images", images);
    // One page for all particle systems rather than one each.
    std::vector<std::string> particles;
    for (const Page& page : particlePages) particles.insert(particles.end(), page.names.begin(), page.names.end());
    addPages(pages, Kind::Particles, "Particles", particles);
    for (const std::string& screen : screens) addPages(pages, Kind::Screen, "Screen " + screen, {screen});
    std::sort(levelMaps.begin(), levelMaps.end(), playsBefore);
    for (const std::string& map : levelMaps) {
        const auto [chapter, level] = levelOfMap(map);
        const std::string title = chapter == 0 ? "Gold map" : "Level " + std::to_string(chapter) + "-" + std::to_string(level);
        addPages(pages, Kind::LevelMap, title + "  " + map, {map});
    }
    addPages(pages, Kind::LevelObjects, "level objects  (on " + std::string(kLevelObjectsMap) + ")", {kLevelObjectsMap});
    return pages;
}

// --- drawing a page ---

// A label centred on `at` (its lines centred too), shrunk when wider than `maxWidth`.
eng::Label* addLabel(eng::Node* parent, const std::string& text, float size, eng::Point at, eng::Color3B colour,
                     float maxWidth) {
    eng::Label* label = eng::Label::create(text, kFont, size, eng::Size(), eng::TextAlignment::Center);
    if (!label) return nullptr;
    label->setColor(colour);
    label->setPosition(at);
    const float width = label->getContentSize().width;
    if (width > maxWidth) label->setScale(maxWidth / width);
    parent->addChild(label, 1);
    return label;
}

float textWidth(const std::string& text, float size) {
    const eng::Label* label = eng::Label::create(text, kFont, size);
    return label ? label->getContentSize().width : 0;
}

// A name too wide for its cell goes on two lines rather than shrinking: broken after an
// underscore or slash, or before the extension, at the last such place where the first line
// fits. A name without one stays whole (and shrinks).
std::string wrappedName(const std::string& name, float maxWidth) {
    if (textWidth(name, kNamePoints) <= maxWidth) return name;
    for (std::size_t cut = name.size() - 1; cut > 0; --cut) {
        const bool breaks = name[cut - 1] == '_' || name[cut - 1] == '/' || name[cut] == '.';
        if (breaks && textWidth(name.substr(0, cut), kNamePoints) <= maxWidth)
            return name.substr(0, cut) + "\n" + name.substr(cut);
    }
    return name;
}

// Scales a picture to fit the box (points) without blowing small art up more than twice.
void fitInto(eng::Node* picture, eng::Size box) {
    const eng::Size size = picture->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    picture->setScale(std::min({2.0f, box.width / size.width, box.height / size.height}));
}

// The picture of one cell, centred in `box`; null when there is nothing to show.
eng::Node* pictureFor(Kind kind, const std::string& name, std::string& detail) {
    switch (kind) {
    case Kind::LevelObjects: return LevelObjectsView::create(name);
    case Kind::Frames: return eng::Sprite::createWithSpriteFrameName(name);
    case Kind::Images: {
        eng::Sprite* image = eng::Sprite::create(name);
        const eng::Size size = image->getContentSize();
        detail = std::to_string(static_cast<int>(size.width)) + " x " + std::to_string(static_cast<int>(size.height));
        return image;
    }
    case Kind::Animations: {
        // Played the way the game plays it: the pack's sequence, flips included.
        AnimatePacker* packer = AnimatePacker::getInstance();
        const Animate* record = packer->findAnimate(name);
        // A sequence of a flip, a flip and the animation: an interval action, so it can repeat.
        auto* sequence = dynamic_cast<eng::ActionInterval*>(packer->getSequence(name));
        if (!record || record->spriteFrames.empty() || !sequence) return nullptr;
        char timing[64];
        std::snprintf(timing, sizeof timing, "%zu frames, %.3g s", record->spriteFrames.size(), record->delay);
        detail = timing;
        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(record->spriteFrames.front());
        sprite->runAction(eng::RepeatForever::create(sequence));
        return sprite;
    }
    case Kind::Screen:
        if (endsWith(name, ".tmx")) return eng::TMXTiledMap::create(name);
        return eng::UILayoutReader::widgetFromJsonFile(name);
    case Kind::LevelMap: {
        const auto [chapter, level] = levelOfMap(name);
        LevelMapView* view =
            LevelMapView::create(name, chapter == 0 ? std::string() : LevelManager().getWavePathById(chapter, level));
        if (view) detail = view->summary();
        return view;
    }
    case Kind::Particles: {
        eng::ParticleSystem* particles = eng::ParticleSystem::create(name);
        if (!particles) return nullptr;
        if (particles->getDuration() >= 0) {
            eng::ParticleSystem* system = particles;
            particles->runAction(eng::RepeatForever::create(eng::Sequence::create(
                {eng::DelayTime::create(particles->getDuration() + kParticleRestartSeconds),
                 eng::CallFunc::create([system] { system->resetSystem(); })})));
        }
        return particles;
    }
    }
    return nullptr;
}

eng::Node* makeCell(Kind kind, const std::string& name, eng::Size size) {
    // Particles fly where they like; the cell keeps them (and anything else) inside its square.
    eng::Node* cell = eng::ClippingNode::create(eng::Rect(0, 0, size.width - 4, size.height - 4));
    cell->setContentSize(size);
    cell->addChild(eng::ColorLayer::create(kCellBackground, size.width - 4, size.height - 4), -1);
    const float maxText = size.width - 10;
    std::string detail;
    eng::Node* picture = pictureFor(kind, name, detail);
    const std::string nameLines = wrappedName(name, maxText);
    const bool twoLines = nameLines.find('\n') != std::string::npos;
    const float nameHeight = twoLines ? 30 : 15, detailHeight = detail.empty() ? 0 : 11;
    const float textRoom = 6 + nameHeight + detailHeight;
    const eng::Point middle((size.width - 4) / 2, textRoom + (size.height - 4 - textRoom) / 2);
    if (picture) {
        // particle systems have no size: they draw around their origin
        if (kind != Kind::Particles) fitInto(picture, eng::Size(size.width - 14, size.height - textRoom - 12));
        picture->setPosition(middle);
        cell->addChild(picture);
    } else {
        addLabel(cell, "nothing to show", 11, middle, kFaultColour, size.width - 10);
    }
    addLabel(cell, nameLines, kNamePoints, eng::Point(middle.x, 3 + detailHeight + nameHeight / 2), kNameColour,
             maxText);
    if (!detail.empty()) addLabel(cell, detail, 9, eng::Point(middle.x, 2 + detailHeight / 2), kDetailColour, maxText);
    return cell;
}

// The screens set a rolling gold counter on each wallet plate of their layout; the gallery puts a
// sample amount in the counter's font where the counter stands, so the plate is seen with a number.
void addWalletNumbers(eng::Node* screen) {
    for (const char* plateName : {"Button_jinbi", "Button_jinbianniu"}) {
        eng::Widget* plate = eng::findWidget(screen, plateName);
        eng::LabelAtlas* amount = plate ? eng::LabelAtlas::create("000250", "fonts/game_ui_fonts.png", 16, 23, '0') : nullptr;
        if (!amount) continue;
        // Six digits 14.4 points apart from (middle x - a quarter of the width + 10, middle y + 13).
        const eng::Rect box = plate->getBoundingBox();
        amount->setAnchorPoint(eng::Point(0.5f, 0.5f));
        amount->setScaleX(14.4f / 16);
        amount->setPosition(eng::Point(box.midX() - box.size.width / 4 + 10 + 2.5f * 14.4f, box.midY() + 13));
        plate->getParent()->addChild(amount, plate->getZOrder() + 1);
    }
}

// Clicks and the right arrow turn forwards, the left arrow backwards; the back key asks whether
// to leave, as on the game's first screens.
class PageTurner : public eng::Layer {
public:
    static PageTurner* create(std::function<void(int)> turn) {
        PageTurner* layer = eng::createAutoreleased<PageTurner>();
        if (layer) layer->m_turn = std::move(turn);
        return layer;
    }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        setKeypadEnabled(true);
        setAccelerometerEnabled(true);
        return true;
    }
    bool onTouchBegan(eng::Touch*) override { return true; }
    void onTouchEnded(eng::Touch*) override { m_turn(1); }
    void keyBackClicked() override { exitGame(); }
    // The host tilts while an arrow key is held; a page turns once per press.
    void didAccelerate(const eng::Acceleration& acceleration) override {
        const int direction = acceleration.x > kTiltToTurn ? 1 : acceleration.x < -kTiltToTurn ? -1 : 0;
        if (direction != 0 && direction != m_lastDirection) m_turn(direction);
        m_lastDirection = direction;
    }

private:
    std::function<void(int)> m_turn;
    int m_lastDirection = 0;
};

}  // namespace

Gallery* Gallery::create(int firstPage) { return eng::createAutoreleased<Gallery>(firstPage); }

int Gallery::countPages() { return static_cast<int>(catalogue().size()); }

bool Gallery::init(int firstPage) {
    if (!Scene::init()) return false;
    m_pages = catalogue();
    std::printf("gallery: %zu pages\n", m_pages.size());
    for (std::size_t i = 0; i < m_pages.size(); ++i) std::printf("  page %zu: %s\n", i + 1, m_pages[i].title.c_str());
    if (m_pages.empty()) {
        std::printf("gallery: the asset tree holds no sheets, packs, images or particles\n");
        return false;
    }
    addChild(eng::ColorLayer::create(kBackground, kWidth, kHeight), -2);
    addChild(PageTurner::create([this](int step) { showPage(m_current + step); }), -1);
    showPage(std::clamp(firstPage, 1, getPageCount()) - 1);
    return true;
}

void Gallery::showPage(int index) {
    const int count = getPageCount();
    m_current = ((index % count) + count) % count;
    if (m_content) m_content->removeFromParent();
    m_content = eng::Node::create();
    addChild(m_content);

    const Page& page = m_pages[static_cast<std::size_t>(m_current)];
    addLabel(m_content, page.title, 16, eng::Point(kWidth / 2, kHeight - 18), eng::Color3B::white(), kWidth - 16);
    addLabel(m_content,
             "page " + std::to_string(m_current + 1) + " of " + std::to_string(count) +
                 "   -   click or right arrow: next, left arrow: back, Esc: leave",
             11, eng::Point(kWidth / 2, kHeight - 42), kDetailColour, kWidth - 16);

    if (page.kind == Kind::Screen || page.kind == Kind::LevelMap || page.kind == Kind::LevelObjects)
        return showScreen(page.names.front());
    const Grid grid = gridFor(page.kind);
    const eng::Size cell(kWidth / static_cast<float>(grid.columns),
                         (kHeight - kHeaderHeight) / static_cast<float>(grid.rows));
    for (std::size_t i = 0; i < page.names.size(); ++i) {
        const int column = static_cast<int>(i) % grid.columns;
        const int row = static_cast<int>(i) / grid.columns;
        eng::Node* node = makeCell(page.kind, page.names[i], cell);
        node->setPosition(eng::Point(column * cell.width + 2, kHeight - kHeaderHeight - (row + 1) * cell.height + 2));
        m_content->addChild(node);
    }
    std::printf("gallery: page %d of %d: %s\n", m_current + 1, count, page.title.c_str());
}

void Gallery::showScreen(const std::string& name) {
    std::string detail;
    eng::Node* screen = pictureFor(m_pages[static_cast<std::size_t>(m_current)].kind, name, detail);
    if (!screen) {
        addLabel(m_content, "this screen does not load", 14, eng::Point(kWidth / 2, kHeight / 2), kFaultColour, kWidth);
        return;
    }
    // The whole screen, shrunk to the room under the header; layouts are already 480 wide.
    const eng::Size size = screen->getContentSize();
    const float room = kHeight - kHeaderHeight;
    const float scale = std::min(1.0f, std::min(kWidth / size.width, room / size.height));
    screen->setIgnoreAnchorPointForPosition(true);
    screen->setScale(scale);
    screen->setPosition((kWidth - size.width * scale) / 2, room - size.height * scale);
    addWalletNumbers(screen);
    m_content->addChild(screen);
    if (!detail.empty()) {
        m_content->addChild(eng::ColorLayer::create(eng::Color4B{0, 0, 0, 170}, kWidth, 22), 1);
        addLabel(m_content, detail, 12, eng::Point(kWidth / 2, 11), eng::Color3B::white(), kWidth - 16);
    }
    std::printf("gallery: page %d of %d: screen %s\n", m_current + 1, getPageCount(), name.c_str());
}
