/*
 * Finds a screen text by scanning a constant table from the top, and builds centred labels from
 * strings the caller passes in. The two steps are separate: addLabel() takes finished text, not a
 * key, so patterns can be filled in between.
 */
#include "Classes/shell/GameTexts.h"

#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/graphics/Label.h"

namespace {

struct Entry {
    std::string_view key;
    // Can be a printf pattern: "callNowBonus" carries a %d that must be filled before display.
    const char* zh;
};

// One line per text; a second language adds its column here.
constexpr Entry kTexts[] = {
    {"callNow", "提前"},
    {"callNowBonus", "+%d金币"},
    {"nextWave", "下一波"},
    {"resume", "继续"},
    {"cardLife", "生命"},
    {"cardSpeed", "速度"},
    {"cardResists", "抵抗"},
    {"cardBeatenBy", "克星"},
    {"cardClose", "知道了"},
    {"bestiary", "怪物图鉴"},
    {"back", "返回"},
    {"resistNone", "无"},
    {"resistShell", "硬壳挡住第一击"},
    {"resistUnderground", "钻地时打不到"},
    {"resistDash", "冲刺时难以瞄准"},
    {"resistFireball", "远远地射火球"},
    {"resistToughness", "皮糙肉厚"},
    {"resistSpeed", "跑得飞快"},
    {"stone0", "宝宝"},
    {"stone1", "阿飞"},
    {"stone2", "暴龙"},
    {"stone3", "冰冰"},
    {"stone4", "大胖"},
    {"stone5", "晶晶"},
    {"stone6", "土豪"},
};

}  // namespace

const char* GameTexts::get(std::string_view key) {
    for (const Entry& entry : kTexts)
        if (entry.key == key) return entry.zh;
    // The view's characters may vanish after the call and need not end in a null, so the key is
    // copied. Set nodes never move, which keeps the returned pointer valid.
    static std::set<std::string> missing;
    const std::string& kept = *missing.emplace(key).first;
    eng::logOnce("texts: no text for \"" + kept + "\"");
    return kept.c_str();
}

eng::Label* GameTexts::addLabel(eng::Node* parent, const std::string& text, float size, eng::Point at,
                                eng::Color3B color) {
    eng::Label* label = eng::Label::create(text, kFont, size);
    if (!label) return nullptr;
    label->setAnchorPoint(eng::Point(0.5f, 0.5f));
    label->setPosition(at);
    label->setColor(color);
    parent->addChild(label, 1);
    return label;
}
