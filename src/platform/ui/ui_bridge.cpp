/*
 * Links QML layouts to the engine: requests go out to the navigation and localization, while the
 * selected locale and its direction come back as properties that layouts can bind to.
 */
#include "platform/ui/ui_bridge.h"

#include "platform/ads/ad_overlay_view.h"
#include "platform/ui/fonts.h"
#include "platform/ui/guard.h"
#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "platform/ui/stage.h"

namespace zidu {

UiBridge::UiBridge(Engine& engine) : engine_(engine) {
    Localization& localization = Localization::instance(engine);
    const auto follow = [this, &localization] {
        set_locale(QString::fromStdString(localization.SelectedLocale()));
        set_rightToLeft(localization.IsRightToLeft());
    };
    // The subscription reports later changes alone, so the first values are set by hand.
    follow();
    localization.onChanged.Subscribe(*this, follow);
}

UiBridge* UiBridge::create(QQmlEngine* qml, QJSEngine* /*script*/) {
    return new UiBridge(static_cast<Stage*>(qml->parent())->engine());
}

void UiBridge::Back() {
    Guard(engine_, *this, [this] {
        // While an ad covers the game the back request is dropped, not queued.
        if (!ads::CoversTheGame(engine_)) {
            Navigation::instance().Send(kBack);
        }
    });
}

QString UiBridge::Digits(const QString& text) const {
    return Localization::instance(engine_).Digits(text);
}

double UiBridge::LineAdvance(const QString& text, int pixelSize, double letterSpacing) const {
    return zidu::LineAdvance(text, pixelSize, letterSpacing);
}

void UiBridge::Clicked(const QString& buttonName, Cue cue) {
    // The cue goes out before the click's handlers run and outside their guard, so the feedback
    // does not depend on their outcome.
    Q_EMIT cueRequested(cue);
    Guard(engine_, *this,
          [&] { Navigation::instance().onButtonClicked.Raise(buttonName.toStdString()); });
}

}  // namespace zidu
