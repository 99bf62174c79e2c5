/*
 * Lends out a renderer that draws into a texture's surface, between a begin and its matching end.
 * The director's SDL renderer is tried first, then a software renderer owned by the picture; a
 * shared null renderer stands in when pictures are unseen or neither can be had. The end call
 * closes the frame on whichever drew and marks the texture as changed.
 */
#include "engine/graphics/RenderTexture.h"

#include <SDL.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/graphics/NullRenderer.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/FileUtils.h"

namespace eng {

namespace {

bool g_picturesUnseen = false;

/// Window pixels per design point, 1 without a window.
void windowScale(float& x, float& y) {
    const Size frame = Director::shared().getFrameSize();
    const Size design = Director::shared().getWinSize();
    // A zero side in either size gives scale 1 and avoids a division by zero. A frame 1280 wide
    // over a design 640 wide gives 2.
    const bool known = frame.width > 0 && frame.height > 0 && design.width > 0 && design.height > 0;
    x = known ? frame.width / design.width : 1;
    y = known ? frame.height / design.height : 1;
}

}  // namespace

RenderTexture* RenderTexture::create(int widthPixels, int heightPixels) {
    return createAutoreleased<RenderTexture>(widthPixels, heightPixels);
}

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(int widthPixels, int heightPixels) {
    if (!Node::init()) return false;
    m_texture = Texture2D::createBlank(widthPixels, heightPixels);
    if (!m_texture) return false;
    setContentSize(m_texture->getContentSize());
    return true;
}

// Made only when the director's renderer cannot draw into the picture. Its SDL renderer draws
// into the picture's surface by pointer, so the pixels stay where they are from then on.
SoftwareRenderer* RenderTexture::ownRenderer() {
    if (m_renderer) return m_renderer.get();
    m_texture->keepPixelsInPlace();
    auto renderer = std::make_unique<SoftwareRenderer>(m_texture->getSurface(), Director::shared().getWinSize());
    // The member is set after this check, so a failed attempt leaves it null and the next begin
    // tries again.
    if (!renderer->isValid()) return nullptr;
    renderer->setRowsBottomUp(true);
    renderer->setClearColor(Color4B{0, 0, 0, 0});  // keeps what is there: drawing adds to the picture
    m_renderer = std::move(renderer);
    return m_renderer.get();
}

// Writes to the surface directly, so it needs no begin. Between begin and end on the borrowed
// renderer its effect is lost, because end copies the drawn pixels over the surface.
void RenderTexture::clear(Color4B color) {
    SDL_Surface* surface = m_texture->getSurface();
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    m_texture->markChanged();
}

void RenderTexture::setPicturesUnseen(bool unseen) { g_picturesUnseen = unseen; }

bool RenderTexture::arePicturesUnseen() { return g_picturesUnseen; }

Renderer& RenderTexture::begin() {
    static NullRenderer nowhere;
    if (g_picturesUnseen) {
        nowhere.beginFrame();
        return nowhere;
    }
    float scaleX = 1;
    float scaleY = 1;
    windowScale(scaleX, scaleY);
    auto* director = dynamic_cast<SdlRenderer*>(Director::shared().getRenderer());
    // The director's renderer refuses while another picture has it borrowed, so a begin nested
    // inside another picture's drawing falls through to this picture's own renderer.
    if (director && director->beginOffscreen(m_texture->getSurface(), scaleX, scaleY)) {
        m_borrowed = director;
        m_borrowed->beginFrame();
        return *m_borrowed;
    }
    SoftwareRenderer* own = ownRenderer();
    if (!own) {
        nowhere.beginFrame();
        return nowhere;
    }
    own->setPixelsPerPoint(scaleX, scaleY);
    own->beginFrame();
    return *own;
}

void RenderTexture::end() {
    // The flag must have the same value as at the matching begin: switched on in between, a
    // borrowed renderer would stay redirected into the picture.
    if (g_picturesUnseen) return;
    if (m_borrowed) {
        m_borrowed->endFrame();
        m_borrowed->endOffscreen();
        m_borrowed = nullptr;
    } else if (m_renderer) {
        m_renderer->endFrame();
    }
    m_texture->markChanged();
}

void RenderTexture::drawNode(Node* node) {
    if (!node) return;
    const Node* parent = node->getParent();
    node->visit(begin(), parent ? parent->nodeToWorldTransform() : AffineTransform::identity());
    end();
}

void RenderTexture::drawRunningScene() { drawNode(Director::shared().getRunningScene()); }

bool RenderTexture::saveToFile(const std::string& fileName) const {
    // A leading slash is the sole test for an absolute name; anything else is appended to the
    // writable path.
    const bool absolute = !fileName.empty() && fileName.front() == '/';
    return m_texture->saveToPng(absolute ? fileName : FileUtils::shared().getWritablePath() + fileName, true);
}

}  // namespace eng
