#pragma once

#include "shell/components/profile.h"
#include "shell/scene_view.h"

namespace zidu {

class BalanceView : public SceneView {
    Q_OBJECT
    QML_ANONYMOUS
    ZIDU_PROPERTY(int, amount)

protected:
    template <class Balance>
    void Follow() {
        core().OnAny<Balance>(*this, [this](const Balance& now) { set_amount(now.value); });
    }
};

class CoinView : public BalanceView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override { Follow<Currency>(); }
};

class GemView : public BalanceView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override { Follow<Gem>(); }
};

}  // namespace zidu
