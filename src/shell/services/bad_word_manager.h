#pragma once

#include <QString>
#include <QStringList>

namespace zidu {

// Finds offensive words in players' texts. Source names pick word lists ("en", "fa"); none picks
// them all.
class IZiduBadWordManager {
public:
    virtual ~IZiduBadWordManager() = default;

    virtual bool IsBadWord(const QString& text) const = 0;
    // Wraps each listed word of `text` in `prefix` and `postfix`; `replace` puts stars in its
    // place. The result is as plain as `text` was: escaping it is the caller's.
    virtual QString Mark(const QString& text, bool replace, const QString& prefix,
                         const QString& postfix, const QStringList& sources = {}) const = 0;
};

}  // namespace zidu
