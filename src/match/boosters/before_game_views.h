#pragma once

#include "platform/economy/definitions.h"
#include "shell/scene_view.h"

namespace zidu {

// Sells one kind of booster just before a match, for currency or for watching an ad. An offer that
// the catalog lacks has no amount, and cannot be bought.
class BeforeGameView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each kind of booster has its own")
    ZIDU_PROPERTY(QString, adItemValue)
    ZIDU_PROPERTY(QString, currencyItemValue)
    ZIDU_PROPERTY(QString, currencyValue)
    ZIDU_PROPERTY(QString, currencyIcon)
    // As of the last LookForAd().
    ZIDU_PROPERTY(bool, adReady)

public:
    Q_INVOKABLE void LookForAd();
    Q_INVOKABLE void ClickOnAd();
    Q_INVOKABLE void onClickBuy();
    Q_INVOKABLE void Back();

protected:
    template <class Kind>
    void Follow();

private:
    void Buy(const economy::VirtualTransaction& offer);

    const economy::VirtualTransaction* adOffer_ = nullptr;
    const economy::VirtualTransaction* paidOffer_ = nullptr;
};

class BeforeGameXpView : public BeforeGameView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};

class BeforeGameTrophyView : public BeforeGameView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};

}  // namespace zidu
