#pragma once

#include "platform/economy/definitions.h"
#include "platform/ui/feedback/feedback_player.h"
#include "shell/format/number_formatter.h"
#include "shell/scene_view.h"

namespace zidu {

// A payout's picture and amount, which its show player scales in.
class PayoutViewBase : public SceneView {
    Q_OBJECT
    QML_ANONYMOUS
    ZIDU_PROPERTY(QString, image)
    ZIDU_PROPERTY(QString, text)
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, showFeedbackPlayer)

protected:
    // None unless the payout is a currency.
    const economy::Currency* Currency() const {
        return dynamic_cast<const economy::Currency*>(payout_.tradableDefinition);
    }
    QString Times() const {
        return "x  " + QString::fromStdString(NumberFormatter::GroupDigits(payout_.amount));
    }

    economy::Exchange payout_;
};

// A row of the reward panel.
class PayoutView : public PayoutViewBase {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(zidu::FeedbackPlayer*, claimFeedbackPlayer)
    // How the image is shown: a tag of the catalog's item kinds, "Currency", or "Item" for the
    // rest. An emote's image is its clip, and a phrase's its translation id.
    ZIDU_PROPERTY(QString, kind)

public:
    // A payout without the property has no picture, unless it is an emote or a phrase.
    virtual void Init(const economy::Exchange& payout, std::string_view spriteKey);
    void PlayShow() { showFeedbackPlayer()->Play(); }
    virtual void PlayClaim() { claimFeedbackPlayer()->Play(); }
};

// For any currency: its claim flies the gain to that currency's counter.
class CoinPayoutView : public PayoutView {
    Q_OBJECT
    QML_ELEMENT

public:
    void PlayClaim() override;
};

// Keeps the text that its layout gives it.
class VipPayoutView : public PayoutView {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const economy::Exchange& payout, std::string_view spriteKey) override;
};

class FloatingRewardPayoutView : public PayoutViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // Throws for a payout without the property, and stays empty.
    void Init(const economy::Exchange& ex, std::string_view spriteKey);
    Task PlayShow();
};

}  // namespace zidu
