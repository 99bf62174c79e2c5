#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Ref;

/// Named messages between parts of the game that should not know each other. Delivery is
/// synchronous, in order of registration; names match by plain string equality.
///
/// Observers may be added or removed from inside a handler: one removed during a post is not
/// called later in that post, one added during a post first hears the next post.
class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter& shared();

    /// Registers `handler` for `name` on behalf of `target` (an identity only, never dereferenced).
    /// A target registers at most once per name; a second registration is ignored.
    void addObserver(const void* target, Handler handler, const std::string& name);
    /// Forgets `target`'s registration for `name`; unknown pairs are ignored.
    void removeObserver(const void* target, const std::string& name);
    /// Forgets every registration of `target` (call it from the target's destructor or exit).
    void removeAllObservers(const void* target);
    void removeEverything();

    /// Calls every observer of `name` with `object` (may be null). The object is retained for
    /// the whole post, so a handler may drop the last other reference to it.
    void postNotification(const std::string& name, Ref* object = nullptr);

    bool hasObserver(const void* target, const std::string& name) const;
    std::size_t observerCount() const { return m_observers.size(); }

private:
    struct Observer {
        const void* target;
        std::string name;
        Handler handler;
        bool active;
    };
    using ObserverPtr = std::shared_ptr<Observer>;

    void deactivateWhere(const std::function<bool(const Observer&)>& matches);

    std::vector<ObserverPtr> m_observers;
};

}  // namespace eng
