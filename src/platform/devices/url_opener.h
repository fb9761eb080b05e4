#pragma once

#include <string>

namespace zidu {

// Hands a link to whatever the device opens it with.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when nothing took it.
    virtual bool Open(const std::string& url) = 0;
};

struct NoUrlOpener final : UrlOpener {
    bool Open(const std::string&) override { return false; }
};

// The desktop's URL handler. The link never passes through a shell.
struct DesktopUrlOpener final : UrlOpener {
    bool Open(const std::string& url) override;
};

}  // namespace zidu
