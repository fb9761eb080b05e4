#pragma once

#include <QString>
#include <QTranslator>
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/singleton.h"

namespace zidu {

// The string tables of assets/translations, by id. Each application has its own selected locale,
// and qsTrId() in QML answers from the current one.
class Localization : public Singleton<Localization> {
public:
    static constexpr std::array<std::string_view, 2> kLocales{"en", "fa"};

    Localization();

    static bool IsAvailable(std::string_view code);

    // Throws for a locale that is not available.
    void Select(std::string_view code);
    const std::string& SelectedLocale() const { return selected_; }
    bool IsRightToLeft() const { return selected_ == "fa"; }

    bool HasText(const std::string& id) const;
    // A missing id is a logged error, and stands for itself.
    QString Text(const std::string& id) const;

    // Writes the digits and per cent signs of `text` as the selected locale does.
    QString Digits(QString text) const;

    Event<> onChanged;

private:
    std::string selected_;
    std::string tableBytes_;  // the translator reads them in place
    QTranslator table_;
};

}  // namespace zidu
