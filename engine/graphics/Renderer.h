#pragma once

namespace eng {

/// Where a frame is drawn: the SDL window, the software target of headless runs, or a null
/// backend that only counts. Nodes draw in design points; the renderer maps them to its pixels.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
};

}  // namespace eng
