#pragma once

/// The game's version text, as shown by `vorn --version` and the about page.
const char* gameVersion();
