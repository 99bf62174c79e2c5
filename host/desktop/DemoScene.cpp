/*
 * Builds a showcase screen of sprites, text, clipping, lines, a sprite batch, looping actions, a
 * tile map and a button laid out in JSON. The sprite and digit pictures are painted in memory
 * first and cached under file-like names; `init` has to do this before it makes any nodes, because
 * the number labels ask for the digits by name. Once the scene runs, looping actions, the button's
 * handlers and a one-second timer that slides a strip of digits behind a clipping window keep it
 * moving.
 */
#include "host/desktop/DemoScene.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "Classes/shell/JavaServices.h"
#include "engine/core/ColorLayer.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/FontLibrary.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/LabelAtlas.h"
#include "engine/graphics/LineNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/tmx/TMXTiledMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"

namespace {

constexpr int kDigitWidth = 28;
constexpr int kDigitHeight = 42;
const char* const kDigitsName = "demo/digits.png";

using PixelFunction = std::function<eng::Color4B(int x, int y)>;

// Asks `pixel` for the colour of every point, with y counted from the surface's first row. Rows
// are stepped by the pitch, which may be more than width * 4, and each pixel is written as four
// bytes: r, g, b, a. If the blank texture cannot be made, the result is null and nothing is
// cached.
eng::Texture2D* paintTexture(const std::string& name, int width, int height, const PixelFunction& pixel) {
    eng::Texture2D* texture = eng::Texture2D::createBlank(width, height);
    if (!texture) return nullptr;
    SDL_Surface* surface = texture->getSurface();
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const eng::Color4B c = pixel(x, y);
            Uint8* p = row + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    texture->markChanged();
    eng::TextureCache::shared().addTexture(name, texture);
    return texture;
}

/// A rounded tile with a light top edge and a dark arrow pointing up, so turns and mirrors show.
eng::Texture2D* tileTexture() {
    return paintTexture("demo/tile.png", 64, 64, [](int x, int y) {
        const bool border = x < 4 || y < 4 || x >= 60 || y >= 60;
        // The half-width grows by one every two rows, from a point at y = 12 to 19 at y = 51. The
        // cut at x < 44 flattens the right side from y = 36 on, so a left-right mirror would show
        // too.
        const bool arrow = y >= 12 && y < 52 && std::abs(x - 32) <= (y - 12) / 2 && x < 44;
        if (border) return eng::Color4B{250, 240, 200, 255};
        if (arrow) return eng::Color4B{40, 30, 20, 255};
        // Inside the border x and y run from 4 to 59, which keeps red within 128 to 238 and blue
        // within 112 to 222, so neither wraps its byte.
        return eng::Color4B{static_cast<std::uint8_t>(120 + x * 2), 150, static_cast<std::uint8_t>(230 - y * 2), 255};
    });
}

eng::Texture2D* dotTexture() {
    return paintTexture("demo/dot.png", 16, 16, [](int x, int y) {
        const float dx = static_cast<float>(x) - 7.5f;
        const float dy = static_cast<float>(y) - 7.5f;
        // The centre lies between pixels 7 and 8, so the disc is symmetric: x = 1 is 6.5 away and
        // can be inside, x = 0 is 7.5 away and stays clear.
        const bool inside = dx * dx + dy * dy <= 49;
        return eng::Color4B{255, 255, 255, static_cast<std::uint8_t>(inside ? 255 : 0)};
    });
}

/// Ten cells of 28 × 42 with the digits 0 to 9, drawn with a system font.
bool paintDigits() {
    eng::Texture2D* texture = eng::Texture2D::createBlank(kDigitWidth * 10, kDigitHeight);
    TTF_Font* font = eng::FontLibrary::shared().fontFor("sans", 34, U'0');
    if (!texture || !font) return false;
    for (int digit = 0; digit < 10; ++digit) {
        const char text[2] = {static_cast<char>('0' + digit), '\0'};
        SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 230, 120, 255});
        if (!glyph) continue;
        // Copies the glyph's colour and alpha as they are; blending would mix the colour of its
        // soft edges with what the cell already holds.
        SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
        // Centres the glyph in its cell: one of 20 × 40 starts 4 pixels in and 1 down. Digit n
        // must stay in cell n, since labels find it by that offset.
        SDL_Rect cell{digit * kDigitWidth + (kDigitWidth - glyph->w) / 2, (kDigitHeight - glyph->h) / 2, glyph->w, glyph->h};
        SDL_BlitSurface(glyph, nullptr, texture->getSurface(), &cell);
        SDL_FreeSurface(glyph);
    }
    texture->markChanged();
    eng::TextureCache::shared().addTexture(kDigitsName, texture);
    return true;
}

eng::Label* addLabel(eng::Node* parent, const std::string& text, float size, eng::Point at, eng::Color3B color) {
    eng::Label* label = eng::Label::create(text, "fonts/demo.ttf", size);
    label->setPosition(at);
    label->setColor(color);
    parent->addChild(label);
    return label;
}

/// The back key asks the player whether to leave, as every screen of the game does.
class ExitOnBackLayer : public eng::Layer {
public:
    static ExitOnBackLayer* create() { return eng::createAutoreleased<ExitOnBackLayer>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setKeypadEnabled(true);
        return true;
    }
    void keyBackClicked() override { exitGame(); }
};

// A one-button layout: the face turns from blue to orange and back on every release over it.
const char* const kButtonLayout = R"({
  "type": "Panel", "name": "Panel_demo", "size": [480, 800],
  "children": [
    {"type": "Button", "name": "Button_demo", "position": [390, 72], "size": [150, 56],
     "children": [
       {"type": "Panel", "name": "Panel_face", "size": [150, 56], "backgroundColor": [40, 120, 220]},
       {"type": "Text", "name": "Text_caption", "position": [75, 28], "text": "点我 Tap me", "fontSize": 22}
     ]}
  ]})";
// Has to equal Panel_face's colour in the layout above: the release handler compares against it,
// and with any other value the first release would paint blue, not orange.
const eng::Color3B kFaceBlue{40, 120, 220};
const eng::Color3B kFaceOrange{220, 110, 40};

eng::UILayer* buttonLayer() {
    eng::UILayer* ui = eng::UILayer::create();
    eng::Widget* root = eng::UILayoutReader::widgetFromJsonString(kButtonLayout, "demo button");
    if (!root) return ui;
    ui->addWidget(root);
    eng::Panel* face = eng::findWidgetAs<eng::Panel>(root, "Panel_face");
    eng::Widget* button = eng::findWidget(root, "Button_demo");
    // Stopping the old pulse keeps two scalings from fighting after quick presses. Both scales are
    // absolute, so a pulse cut short does not leave the button larger for good.
    button->onPressed([](eng::Widget* pressed) {
        pressed->stopAllActions();
        pressed->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.2f), eng::ScaleTo::create(0.2f, 1.0f)}));
    });
    button->onReleased([face](eng::Widget*) {
        face->setBackgroundColor(face->getBackgroundColor() == kFaceBlue ? kFaceOrange : kFaceBlue);
    });
    return ui;
}

// The bottom of the chapter map, seen through a small window.
eng::Node* mapWindow() {
    eng::ClippingNode* window = eng::ClippingNode::create(eng::Rect(0, 0, 200, 120));
    window->setPosition(12, 12);
    if (eng::TMXTiledMap* map = eng::TMXTiledMap::create("maps/xuanguan.tmx")) {
        map->setScale(0.5f);
        map->setPosition(-20, -10);
        window->addChild(map);
    }
    return window;
}

}  // namespace

DemoScene* DemoScene::create() { return eng::createAutoreleased<DemoScene>(); }

bool DemoScene::init() {
    if (!Scene::init()) return false;
    eng::Texture2D* tile = tileTexture();
    eng::Texture2D* dot = dotTexture();
    // The digits must be in the cache before the first LabelAtlas below asks for `kDigitsName`.
    if (!tile || !dot || !paintDigits()) return false;

    addChild(eng::ColorLayer::create(eng::Color4B{28, 36, 64, 255}, 480, 800), -1);
    addChild(ExitOnBackLayer::create());
    addLabel(this, "Vorn engine demo", 30, eng::Point(240, 760), eng::Color3B::white());
    addLabel(this, "弹弓准备好了！守住Vorn", 28, eng::Point(240, 715), eng::Color3B{255, 220, 90});
    addLabel(this, "Latin 与 中文 in one line", 22, eng::Point(240, 675), eng::Color3B{170, 220, 255});

    // A row of tiles: plain, turning, mirrored, tinted, faded and grey.
    const float row = 590;
    // A 64-point tile reaches about 45.3 from its centre when turned by 45 degrees; with the
    // neighbour's 32 that makes 77.3, just under 78.
    const float column = 78;  // apart, so that the turning tile clears its neighbours
    eng::Sprite* plain = eng::Sprite::createWithTexture(tile);
    plain->setPosition(45, row);
    addChild(plain);
    eng::Sprite* turning = eng::Sprite::createWithTexture(tile);
    turning->setPosition(45 + column, row);
    turning->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, 360)));
    addChild(turning);
    eng::Sprite* mirrored = eng::Sprite::createWithTexture(tile);
    mirrored->setPosition(45 + 2 * column, row);
    mirrored->setFlipY(true);
    addChild(mirrored);
    eng::Sprite* tinted = eng::Sprite::createWithTexture(tile);
    tinted->setPosition(45 + 3 * column, row);
    tinted->setColor(eng::Color3B{255, 90, 90});
    addChild(tinted);
    eng::Sprite* faded = eng::Sprite::createWithTexture(tile);
    faded->setPosition(45 + 4 * column, row);
    faded->setOpacity(110);
    addChild(faded);
    eng::Sprite* grey = eng::Sprite::createWithTexture(tile);
    grey->setPosition(45 + 5 * column, row);
    grey->setGrey(true);
    addChild(grey);

    // An action sequence: across, grow, tint, back, shrink, untint.
    eng::Sprite* traveller = eng::Sprite::createWithTexture(tile);
    traveller->setPosition(80, 480);
    traveller->setScale(0.6f);
    // The two moves cancel out, and the last scale and tint restore the starting 0.6 and white, so
    // each 4.3-second round begins where the previous one did. Changing one step without its
    // partner makes the sprite drift or jump.
    traveller->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveBy::create(1.2f, eng::Point(320, 0)),
        eng::ScaleTo::create(0.4f, 0.9f),
        eng::TintTo::create(0.4f, eng::Color3B{120, 255, 120}),
        eng::MoveBy::create(1.2f, eng::Point(-320, 0)),
        eng::ScaleTo::create(0.4f, 0.6f),
        eng::TintTo::create(0.4f, eng::Color3B::white()),
        eng::DelayTime::create(0.3f),
    })));
    addChild(traveller);

    // A char-map number and, beside it, one digit rolling inside its clipping window.
    eng::LabelAtlas* score = eng::LabelAtlas::create("2048", kDigitsName, kDigitWidth, kDigitHeight, '0');
    score->setAnchorPoint(eng::Point(0.5f, 0.5f));
    score->setPosition(170, 390);
    addChild(score);
    // The rectangle is centred on the window's own origin, so the strip's start at (-14, -21) puts
    // cell 0 exactly inside it.
    eng::ClippingNode* window = eng::ClippingNode::create(
        eng::Rect(-kDigitWidth / 2.0f, -kDigitHeight / 2.0f, kDigitWidth, kDigitHeight));
    window->setPosition(330, 390);
    addChild(window);
    m_counterStrip = eng::Node::create();
    for (int digit = 0; digit < 10; ++digit) {
        eng::LabelAtlas* cell = eng::LabelAtlas::create(std::to_string(digit), kDigitsName, kDigitWidth, kDigitHeight, '0');
        // Cells are stacked upwards, digit 3 at y = 126, so lowering the strip by that much brings
        // the 3 into the window.
        cell->setPosition(0, static_cast<float>(digit * kDigitHeight));
        m_counterStrip->addChild(cell);
    }
    m_counterStrip->setPosition(-kDigitWidth / 2.0f, -kDigitHeight / 2.0f);
    window->addChild(m_counterStrip);
    schedule(&DemoScene::rollCounter, 1.0f);

    // A slingshot at rest: the base, two rubber bands 7 points wide, and the aiming dots in one batch.
    const eng::Point pad(240, 200);
    eng::Sprite* base = eng::Sprite::createWithTexture(tile);
    base->setPosition(240, 150);
    base->setScale(0.8f);
    addChild(base);
    for (float side : {-1.0f, 1.0f}) {
        addChild(eng::LineNode::create(eng::Point(240 + side * 90, 250), pad, 7, eng::Color4B{0, 0, 0, 255}));
    }
    eng::SpriteBatchNode* dots = eng::SpriteBatchNode::createWithTexture(dot, 15);
    for (int k = 1; k <= 15; ++k) {
        eng::Sprite* aim = eng::Sprite::createWithTexture(dot);
        aim->setPosition(pad + eng::Point(0.35f, 1) * static_cast<float>(k * 16));
        // Fades from 243 at the first dot to 75 at the fifteenth. From k = 22 on the value would
        // be negative and wrap to nearly opaque.
        aim->setOpacity(static_cast<std::uint8_t>(255 - k * 12));
        dots->addChild(aim, 3);
    }
    addChild(dots);

    addChild(mapWindow());
    addChild(buttonLayer(), 10);
    return true;
}

// Slides the strip to the next digit in half the timer's second. The target is worked out from
// `m_digit`, not from where the strip is, so a roll cut short by stopAllActions adds no error: for
// digit 3 it is y = -21 - 126 = -147. After 9 the strip runs back past all the cells to 0.
void DemoScene::rollCounter(float /*elapsed*/) {
    m_digit = (m_digit + 1) % 10;
    m_counterStrip->stopAllActions();
    m_counterStrip->runAction(eng::MoveTo::create(
        0.5f, eng::Point(-kDigitWidth / 2.0f, -kDigitHeight / 2.0f - static_cast<float>(m_digit * kDigitHeight))));
}
