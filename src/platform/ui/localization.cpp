/*
 * Loads one string table at a time and answers look-ups by id from it, both for C++ callers and
 * for Qt's own translation calls. The first Localization made in the process installs a single
 * translator that holds no text and asks the current application's Localization at each look-up.
 * Selecting a locale swaps the table and then raises onChanged, on which the stage has QML
 * translate its texts again.
 */
#include "platform/ui/localization.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/ui/fonts.h"

namespace zidu {
namespace {

// Qt's translators are process-wide; this one hands each look-up to the current application.
class Dispatcher final : public QTranslator {
public:
    using QTranslator::QTranslator;

    // No table is ever loaded into this translator, so the inherited answer would be that it is
    // empty.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* id, const char*, int) const override {
        // Look-ups by id come without a context. For those with one, and while no application is
        // current, the null string tells Qt that there is no translation here.
        const bool byId = context == nullptr || *context == '\0';
        const auto* localization =
            Engine::TryCurrent() != nullptr ? Localization::TryInstance() : nullptr;
        return byId && localization != nullptr && *id != '\0' ? localization->Text(id) : QString();
    }
};

void PrepareProcessOnce() {
    [[maybe_unused]] static const bool prepared = [] {
        InstallFonts();
        return QCoreApplication::installTranslator(new Dispatcher(QCoreApplication::instance()));
    }();
}

}  // namespace

Localization::Localization() {
    PrepareProcessOnce();
    Select(kLocales.front());
}

bool Localization::IsAvailable(std::string_view code) {
    return std::find(kLocales.begin(), kLocales.end(), code) != kLocales.end();
}

void Localization::Select(std::string_view code) {
    if (code == selected_) {
        return;
    }
    // Read before any member changes, so that a missing table throws with the earlier language
    // still in use.
    auto bytes = Engine::Current().assets.Read(fmt::format("translations/{}.qm", code));
    if (!bytes) {
        throw std::invalid_argument(fmt::format("There is no locale \"{}\"", code));
    }
    tableBytes_ = std::move(*bytes);
    if (!table_.load(reinterpret_cast<const uchar*>(tableBytes_.data()),
                     static_cast<int>(tableBytes_.size()))) {
        throw std::runtime_error(fmt::format("The string table of \"{}\" is unreadable", code));
    }
    // Set once the table has loaded and before the event is raised, so that subscribers see the
    // new locale and its texts together.
    selected_ = code;
    onChanged.RaiseLoggingFailures("Changing the language");
}

bool Localization::HasText(const std::string& id) const {
    return !table_.translate(nullptr, id.c_str()).isEmpty();
}

QString Localization::Text(const std::string& id) const {
    QString text = table_.translate(nullptr, id.c_str());
    // An empty translation counts as a missing one, here as in HasText.
    if (text.isEmpty()) {
        Log::Error(R"(No "{}" text has the id "{}")", selected_, id);
        return QString::fromStdString(id);
    }
    return text;
}

// Only "fa" changes anything. "1,250%" becomes "۱٬۲۵۰٪": at the comma, the digit before it is
// Persian already and the one after it is still Latin. In "1, 2" a space follows the comma, which
// therefore stays.
QString Localization::Digits(QString text) const {
    constexpr char16_t kPersianZero = u'۰';
    if (selected_ == "fa") {
        // Either script: the digits before `at` are Persian already.
        const auto digit = [&](qsizetype at) {
            // A comma that begins or ends the text has no neighbour on one side, and so is no
            // group separator.
            if (at < 0 || at >= text.size()) {
                return false;
            }
            const char16_t letter = text[at].unicode();
            return (letter >= u'0' && letter <= u'9') ||
                   (letter >= kPersianZero && letter <= kPersianZero + 9);
        };
        for (qsizetype at = 0; at < text.size(); ++at) {
            QChar& letter = text[at];
            if (letter == u',' && digit(at - 1) && digit(at + 1)) {
                // The groups of a number; a comma elsewhere is text.
                letter = QChar(u'٬');
            } else if (letter >= u'0' && letter <= u'9') {
                letter = QChar(kPersianZero + (letter.unicode() - u'0'));
            } else if (letter == u'%') {
                letter = QChar(u'٪');
            }
        }
    }
    return text;
}

}  // namespace zidu
