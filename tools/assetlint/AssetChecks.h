#pragma once
#include <set>
#include <string>
#include <vector>

class LintReport;
class Manifest;

/// What the checks share while they run over one asset tree.
struct LintContext {
    const Manifest& manifest;
    LintReport& report;
    std::set<std::string> sheetsChecked;  // frame lists already looked at, by asset name
};

/// One check: a look at one kind of asset, adding what it finds missing or broken to the report.
/// Checks run in list order, and the later ones look into the caches the earlier ones filled
/// (frames and animations are only there once the packs and sheets were loaded).
struct AssetCheck {
    const char* title;
    void (*run)(LintContext& context);
};

/// Every check, in running order.
const std::vector<AssetCheck>& assetChecks();
