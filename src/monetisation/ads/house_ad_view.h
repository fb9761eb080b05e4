#pragma once

#include "platform/ui/property.h"
#include "platform/ui/view.h"

namespace zidu {

// The house ad on the screen: the promoted game's picture and name, a tap that opens its store
// page, and a close button that appears after the configured delay of real time, counted down
// in whole seconds where it will appear.
class HouseAdView : public View {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, shown)
    ZIDU_PROPERTY(QString, picture)
    ZIDU_PROPERTY(QString, title)
    ZIDU_PROPERTY(bool, closeShown)
    // Whole seconds until the close button; 0 once it shows.
    ZIDU_PROPERTY(int, closeIn)

public:
    Q_INVOKABLE void ClickCloseAd();
    Q_INVOKABLE void OpenUrl();

protected:
    void OnCreate() override;

private:
    void Follow();
    void FollowClose();
};

}  // namespace zidu
