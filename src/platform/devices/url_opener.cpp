#include "platform/devices/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace zidu {

bool DesktopUrlOpener::Open(const std::string& url) {
    const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    // The handler would take anything without a scheme for a file.
    return link.isValid() && !link.isRelative() && QDesktopServices::openUrl(link);
}

}  // namespace zidu
