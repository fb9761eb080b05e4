#pragma once

#include "platform/ui/property.h"
#include "platform/ui/view.h"

namespace zidu::ads {

// While a full-screen ad or the consent form is up, only their own buttons close them: the back
// button would act on the game beneath, and leave the end of a match twice.
bool CoversTheGame(Engine& engine);

// The test network's full-screen ad: our own art, a countdown to the reward of a rewarded
// format, and a close control once the network allows it. It lies over the game without being a
// screen of its navigation, and leaves the window in the foreground.
class AdOverlayView : public zidu::View {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, shown)
    ZIDU_PROPERTY(bool, canClose)
    ZIDU_PROPERTY(bool, rewarded)
    // Whole seconds until the reward; 0 once it is earned.
    ZIDU_PROPERTY(int, rewardIn)
    // Whole seconds until the close control appears.
    ZIDU_PROPERTY(int, closeIn)
    // Which of the network's creatives it shows, by the ad's unit.
    ZIDU_PROPERTY(int, creative)

public:
    Q_INVOKABLE void Close();
    Q_INVOKABLE void Click();

protected:
    void OnCreate() override;

private:
    void Follow();
};

// Our own consent form, asked once; the answer is kept across runs.
class ConsentFormView : public zidu::View {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, shown)

public:
    Q_INVOKABLE void Answer(bool personalised);

protected:
    void OnCreate() override;
};

}  // namespace zidu::ads
