#pragma once

#include <memory>

namespace zidu {

// Tells callbacks whether the object they were made for is still there.
class Lifetime {
public:
    using Token = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Token token() const { return alive_; }

    // Ends every subscription, task, delay and tween begun so far. New ones may follow.
    void CancelAll() { alive_ = std::make_shared<char>(); }

protected:
    ~Lifetime() = default;

private:
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

}  // namespace zidu
