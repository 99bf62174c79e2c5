#pragma once
#include <string>

#include "host/desktop/CommandLine.h"

/// The browser page's address as the game's choices: `?autoplay=1`, `demo=1`, `level=1-3`,
/// `seed=N`, `skill=0.5`, `lang=zh|en`, `speed=1|2`, `verbose=1`, `mute=1` or `mute=0`, joined by "&". Unknown keys and
/// malformed values are logged once each and left out.
class PageAddress {
public:
    /// The choices of `query` (the address's part after "?", with or without the "?").
    static CommandLine parse(const std::string& query);
};
