/*
 * Averages frame timings over at least half a second of wall time and shows them with live counts
 * in a child label. Each measured frame is added to running sums; the one that completes the
 * interval has refresh rewrite the text and zero the sums. Drawing fills a translucent panel sized
 * from the label's current text.
 */
#include "engine/graphics/ProfilerOverlay.h"

#include <cstdio>

#include "engine/base/StatCounters.h"
#include "engine/core/Renderer.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Texture2D.h"

namespace eng {
namespace {

constexpr double kRefreshSeconds = 0.5;
constexpr float kFontSize = 13;
constexpr float kPadding = 4;
constexpr Point kTopLeft(4, 796);
constexpr Color4B kPanel{0, 0, 0, 170};

std::string line(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

ProfilerOverlay* ProfilerOverlay::create() { return createAutoreleased<ProfilerOverlay>(); }

bool ProfilerOverlay::init() {
    if (!Node::init()) return false;
    m_text = "update - ms\ndraw - ms\nfps -";
    m_label = Label::create(m_text, "DejaVu Sans Mono", kFontSize);
    if (!m_label) return false;
    m_label->setAnchorPoint(Point(0, 1));
    m_label->setPosition(Point(kPadding, -kPadding));
    addChild(m_label.get());
    setPosition(kTopLeft);
    return true;
}

void ProfilerOverlay::frameMeasured(double updateSeconds, double drawSeconds, double wallSeconds) {
    // With no earlier end time to measure from, the first frame's durations are dropped; counting
    // it would raise the fps.
    if (!m_clockStarted) {
        m_clockStarted = true;
        m_since = wallSeconds;
        return;
    }
    ++m_frames;
    m_updateSeconds += updateSeconds;
    m_drawSeconds += drawSeconds;
    if (wallSeconds - m_since < kRefreshSeconds) return;
    refresh(wallSeconds - m_since);
    m_since = wallSeconds;
}

void ProfilerOverlay::refresh(double seconds) {
    // The caller has already counted the current frame, so the divisor is at least 1. With 30
    // frames, 0.06 s of updates and 0.5 s elapsed, this shows 2.00 ms and 60.0 fps.
    std::string text = line("update %.2f ms\n", 1000 * m_updateSeconds / m_frames);
    text += line("draw %.2f ms\n", 1000 * m_drawSeconds / m_frames);
    text += line("fps %.1f\n", m_frames / seconds);
    text += "nodes " + std::to_string(Node::liveCount()) + "\n";
    text += "textures " + std::to_string(Texture2D::liveCount()) + " (" +
            std::to_string(Texture2D::liveBytes() >> 20) + " MiB)";
    for (const auto& [name, value] : StatCounters::shared().read()) text += "\n" + name + " " + std::to_string(value);
    m_text = text;
    m_label->setString(m_text);
    m_frames = 0;
    m_updateSeconds = 0;
    m_drawSeconds = 0;
}

void ProfilerOverlay::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size text = m_label->getContentSize();
    const Size panel(text.width + 2 * kPadding, text.height + 2 * kPadding);
    // The label's top left corner sits kPadding inside the node's origin, so the panel hangs below
    // the origin with that margin on each side.
    renderer.fillRect(nodeToWorld, Rect(Point(0, -panel.height), panel), kPanel);
}

}  // namespace eng
