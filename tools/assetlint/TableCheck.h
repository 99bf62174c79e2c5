#pragma once

struct LintContext;

/// The manifest's "table:" lines: each property-list table must load as a dictionary holding the
/// keys the game reads. "table:FILE:KEY,KEY" names keys of the file itself;
/// "table:FILE:*:KEY,KEY" names keys that every entry of the file (at least one) must hold.
void checkTables(LintContext& context);
