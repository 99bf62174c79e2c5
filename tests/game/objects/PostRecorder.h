#pragma once
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"

namespace vorn::test {

/// Records the posts of one message while it lives: how many, and what each carried (a text
/// object as its text, a dictionary as "key=value" pairs joined by spaces, anything else empty).
class PostRecorder {
public:
    explicit PostRecorder(const std::string& name) : m_name(name) {
        eng::NotificationCenter::shared().addObserver(this, [this](eng::Ref* object) { m_posts.push_back(describe(object)); },
                                                      name);
    }
    ~PostRecorder() { eng::NotificationCenter::shared().removeObserver(this, m_name); }
    PostRecorder(const PostRecorder&) = delete;
    PostRecorder& operator=(const PostRecorder&) = delete;

    int count() const { return static_cast<int>(m_posts.size()); }
    const std::vector<std::string>& posts() const { return m_posts; }

private:
    static std::string describe(eng::Ref* object) {
        if (const auto* text = dynamic_cast<const eng::String*>(object)) return text->value();
        const auto* dictionary = dynamic_cast<const eng::Dictionary*>(object);
        if (!dictionary) return "";
        std::string pairs;
        for (const std::string& key : dictionary->allKeys())
            pairs += (pairs.empty() ? "" : " ") + key + "=" + dictionary->stringForKey(key);
        return pairs;
    }

    std::string m_name;
    std::vector<std::string> m_posts;
};

}  // namespace vorn::test
