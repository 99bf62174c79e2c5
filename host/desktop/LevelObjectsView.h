#pragma once
#include <string>

#include "engine/core/Node.h"

/// The gallery's look at the level objects on a real level map: the Vorn at four life values
/// (its forms, the warning, the life number by the heart), a star and a sunbeam playing, and the
/// six-digit gold counter rolling to a sample amount and to its cap. The full-life Vorn takes taps.
class LevelObjectsView : public eng::Node {
public:
    /// The width and height the view fills, in design points.
    static constexpr float kWidth = 480;
    static constexpr float kHeight = 744;

    /// Null (one log line) when `levelMap` cannot be read or holds no Vorn.
    static LevelObjectsView* create(const std::string& levelMap);
    bool init(const std::string& levelMap);
    using eng::Node::init;

private:
    LevelObjectsView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    bool addVornAt(int life, eng::Point cellOrigin);
    void addMarkers(eng::Point cellOrigin);
    void addCounters(eng::Point cellOrigin);

    std::string m_levelMap;
};
