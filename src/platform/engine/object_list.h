#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace zidu {

// Owns objects of any type and destroys them last to first, so each may use those before it.
class ObjectList {
public:
    ObjectList() = default;
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    ~ObjectList() {
        while (!objects_.empty()) {
            objects_.pop_back();
        }
    }

    template <class T, class... Args>
    T& Create(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        objects_.push_back(object);
        return *object;
    }

private:
    std::vector<std::shared_ptr<void>> objects_;
};

}  // namespace zidu
