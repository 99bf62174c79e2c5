#pragma once
#include <string>

/// What a card introduction shows: up to three card pictures (files; an empty one is no card),
/// in order, and a caption kept with them.
struct CardIntro {
    std::string pictures[3];
    std::string caption;
};
