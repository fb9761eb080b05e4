#pragma once

#include <utility>
#include <vector>

namespace zidu::ecs {

// The entities that matched when it was made, so the loop over it may change or destroy them.
// A vector whose memory is recycled: taking a group in every frame allocates nothing.
template <class Entity>
class Group : public std::vector<Entity> {
    using Buffer = std::vector<Entity>;

public:
    Group() {
        if (!Spares().empty()) {
            Buffer::swap(Spares().back());
            Spares().pop_back();
        }
    }
    Group(const Group& other) : Group() { Buffer::operator=(other); }
    Group(Group&&) noexcept = default;
    Group& operator=(const Group&) = default;
    Group& operator=(Group&& other) noexcept {
        Buffer::swap(other);
        return *this;
    }
    ~Group() {
        if (Buffer::capacity() > 0) {
            Buffer::clear();
            Spares().push_back(std::move(*this));
        }
    }

private:
    static std::vector<Buffer>& Spares() {
        static std::vector<Buffer> spares;
        return spares;
    }
};

}  // namespace zidu::ecs
