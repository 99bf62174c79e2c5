/*
 * Records a pay-out in two fields and turns it into a wallet message, so observers receive the
 * amount only as text.
 */
#include "Classes/shell/RewardEffects.h"

#include <string>

#include "Classes/shell/MessageNames.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"

namespace {

constexpr int kGold = 1;
constexpr int kDiamonds = 2;

}  // namespace

void RewardEffects::showGoldEffectByFont(eng::Node*, eng::Point, int amount, int kind) {
    m_amount = amount;
    m_kind = kind;
    gold_dimaond_change_notify_callback();
}

void RewardEffects::gold_dimaond_change_notify_callback() const {
    // Kind 2 with amount -5 posts diaaamand_num_tag carrying "-5"; kind 0, the initial value,
    // leaves the pointer null.
    const char* message = m_kind == kGold ? msg::gold_num_tag : m_kind == kDiamonds ? msg::diaaamand_num_tag : nullptr;
    if (message) eng::NotificationCenter::shared().postNotification(message, eng::String::create(std::to_string(m_amount)));
}
