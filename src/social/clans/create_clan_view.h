#pragma once

#include <QVariantList>
#include <optional>

#include "shell/scene_view.h"
#include "social/clans/clan_creation.h"

namespace zidu {

// The clan creation form: its choices, its price, and its buy button, which waits while a
// creation is under way and is pressable again once it has ended, made or not.
class CreateClanView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // Bound to the form's `shown`.
    ZIDU_PROPERTY(bool, active)
    ZIDU_PROPERTY(bool, busy)
    ZIDU_PROPERTY(bool, loading)
    ZIDU_PROPERTY(bool, hasClan)
    ZIDU_PROPERTY(int, price)
    ZIDU_PROPERTY(QString, priceText)  // "2,000"
    // The art key of the price's currency.
    ZIDU_PROPERTY(QString, currency)
    // Without it the form offers open clans only.
    ZIDU_PROPERTY(bool, canCreateClosed)
    // The badges' art keys, in stored order.
    ZIDU_PROPERTY(QVariantList, badges)
    // The badge drawn for this form until the player picks one.
    ZIDU_PROPERTY(int, badge, -1)
    // {code, name, englishName}, in the picker's order.
    ZIDU_PROPERTY(QVariantList, provinces)
    ZIDU_PROPERTY(QString, province)
    // The required-level labels; the chosen one's text is stored, never enforced.
    ZIDU_PROPERTY(QStringList, levels)
    // What the form starts with: as the last one was left, or empty, open and at level 10.
    ZIDU_PROPERTY(QString, draftName)
    ZIDU_PROPERTY(QString, draftDescription)
    ZIDU_PROPERTY(int, draftType)
    ZIDU_PROPERTY(int, draftLevel, 2)

public:
    // The name keeps at most its cap; a description is wrapped and capped.
    Q_INVOKABLE QString CorrectName(const QString& text) const;
    Q_INVOKABLE QString CorrectDescription(const QString& text) const;
    Q_INVOKABLE void PickBadge(int index);
    Q_INVOKABLE void PickProvince(const QString& code);
    Q_INVOKABLE QString ProvinceName(const QString& code) const;
    // Kept for the next form made, should this one be let go.
    Q_INVOKABLE void Keep(const QString& name, const QString& description, int type, int level);
    Q_INVOKABLE void Buy(const QString& name, const QString& description, bool open,
                         const QString& requiredLevel);

protected:
    void OnCreate() override;

private:
    Task Follow();
    void Read();

    std::optional<CreateClanTransactionScript> script_;
};

}  // namespace zidu
