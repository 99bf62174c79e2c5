#include "Classes/bot/EnemyTracker.h"

#include <cmath>

void EnemyTracker::see(const std::vector<FieldSight::Enemy>& enemies) {
    std::map<const void*, std::deque<eng::Point>> history;
    m_tracks.clear();
    for (const FieldSight::Enemy& enemy : enemies) {
        std::deque<eng::Point> seen;
        if (auto before = m_history.find(enemy.id); before != m_history.end()) {
            const eng::Point step = enemy.at - before->second.back();
            if (std::hypot(step.x, step.y) <= kLongestStep) seen = std::move(before->second);
        }
        seen.push_back(enemy.at);
        if (static_cast<int>(seen.size()) > kHistoryFrames) seen.pop_front();
        const float frames = static_cast<float>(seen.size() - 1);
        const eng::Point velocity = frames > 0 ? (seen.back() - seen.front()) * (1 / frames) : eng::Point();
        m_tracks.push_back({enemy.id, enemy.at, velocity});
        history.emplace(enemy.id, std::move(seen));
    }
    m_history = std::move(history);
}
