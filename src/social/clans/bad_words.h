#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/singleton.h"
#include "shell/services/bad_word_manager.h"
#include "shell/zidu_app.h"

namespace zidu {

// One language's list of offensive words, written as they are typed, in lower case.
struct BadWordSource {
    std::string_view name;
    std::span<const std::u16string_view> words;
};

// The lists that the game ships.
std::span<const BadWordSource> BadWordSources();

// A word of a text, by its place in UTF-16 units.
struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

// The words of `text` that some list of `sources` holds. A word is a run of letters and marks,
// compared whole after folding case, the joiners and the Arabic forms of the Persian letters.
std::vector<WordSpan> FindBadWords(const QString& text, std::span<const BadWordSource> sources);

class ZiduBadWordManager final : public Registered<IZiduBadWordManager>,
                                 public Singleton<ZiduBadWordManager> {
public:
    bool IsBadWord(const QString& text) const override;
    QString Mark(const QString& text, bool replace, const QString& prefix, const QString& postfix,
                 const QStringList& sources = {}) const override;
};

}  // namespace zidu
