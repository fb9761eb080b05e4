#pragma once

#include "shell/components/currencies.h"
#include "shell/scene_view.h"

namespace zidu {

// Follows one balance. `text` is its short form, and empty until the economy is ready.
class CurrencyView : public SceneView {
    Q_OBJECT
    QML_ANONYMOUS
    ZIDU_PROPERTY(QString, currencyName)
    ZIDU_PROPERTY(QString, text)

protected:
    void OnCreate() override;
    virtual void OnCurrencyBalanceChanged(const EconomyCurrencyBalanceChanged& change) = 0;

    bool Follows(const std::string& key) const { return currencyName() == key.c_str(); }
    void ShowBalance(double balance);

private:
    void OnCurrencyInit();
};

// Shows every change at once.
class SimpleCurrencyView : public CurrencyView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCurrencyBalanceChanged(const EconomyCurrencyBalanceChanged& change) override;
};

// Shows a loss at once, and leaves a gain to whoever flies it in step by step.
class ProgressiveCurrencyView : public CurrencyView {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
    void OnCurrencyBalanceChanged(const EconomyCurrencyBalanceChanged& change) override;
};

}  // namespace zidu
