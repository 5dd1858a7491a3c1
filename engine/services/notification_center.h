#pragma once
// Named notifications posted by the host side (for instance "event_come_to_foreground").

#include <functional>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    // Calls `fn` whenever `name` is posted, until removeObserver(owner).
    void addObserver(const void* owner, std::string name, std::function<void()> fn);
    void removeObserver(const void* owner);
    void post(const std::string& name);
    // How many times each name was posted (for inspection).
    int postedCount(const std::string& name) const;

private:
    struct Observer {
        const void* owner;
        std::string name;
        std::function<void()> fn;
    };
    std::vector<Observer> observers_;
    std::vector<std::pair<std::string, int>> posted_;
};

}  // namespace engine
