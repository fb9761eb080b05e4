#pragma once

#include <string>

namespace zidu {

// Where the device shows a notification. Neither call waits for it.
class Notifier {
public:
    virtual ~Notifier() = default;

    virtual void Show(const std::string& title, const std::string& body) = 0;
    // Takes down all that it has shown.
    virtual void Clear() = 0;
};

struct SilentNotifier final : Notifier {
    void Show(const std::string&, const std::string&) override {}
    void Clear() override {}
};

}  // namespace zidu
