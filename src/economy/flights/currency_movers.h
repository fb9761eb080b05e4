#pragma once

#include <span>

#include "economy/flights/currency_view_manager.h"
#include "platform/ui/feedback/feedback_player.h"
#include "shell/scene_view.h"

namespace zidu {

// Its players are the FeedbackPlayers beneath it, and its icons the targets of their first
// MoveSteps.
class CurrencyMoverBase : public SceneView, public ICurrencyMover {
    Q_OBJECT
    QML_ANONYMOUS
    ZIDU_PROPERTY(QString, currencyName)
    // Without one, it is reached only through whatever built it.
    ZIDU_PROPERTY(QString, moverName)

public:
    std::string CurrencyName() const override { return currencyName().toStdString(); }
    std::string MoverName() const override { return moverName().toStdString(); }
    void SyncAllProgressiveView() override;
    void SetPosition(const QQuickItem& position) override;

protected:
    void OnStart() override;
    virtual void OnPlayerCompleted(size_t index) = 0;

    std::span<FeedbackPlayer* const> Players() const { return players_; }
    std::int64_t Balance() const;
    void PutIconsBack();
    static void Aim(std::span<FeedbackPlayer* const> players, QQuickItem* destination);

    // The counters hear of these in the next frame.
    void OnEachStep(double balance, const std::function<void(double)>& onProgress);
    void OnProgressFinished(std::int64_t finalValue, const std::function<void()>& onComplete);

private:
    struct Data {
        QQuickItem* coin;
        QPointF anchoredPosition;
    };

    std::vector<FeedbackPlayer*> players_;
    std::vector<Data> icons_;
};

// Plays all its players, which space themselves out, and counts the gain up as they complete. The
// last one is the caption's, and is never aimed.
class CoinMover : public CurrencyMoverBase {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, currencyText)
    ZIDU_PROPERTY(bool, flying)

public:
    void ShowCurrencyAnimation(int amount, std::int64_t finalAmount,
                               FlightCallbacks callbacks) override;
    void SetDestination(QQuickItem* position) override;

private:
    void OnPlayerCompleted(size_t index) override;
    Task PlayCoinFeedbacks(std::int64_t finalAmount, std::function<void()> onComplete);
    bool IsAnyPlaying() const;

    // Of the latest flight.
    int gain_ = 0;
    std::int64_t start_ = 0;
    std::function<void(double)> onProgress_;
};

// Plays its nth player for n stars, and raises no steps.
class StarMover : public CurrencyMoverBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowStar(int starAmount, std::function<void()> onComplete = nullptr);
    void ShowCurrencyAnimation(int amount, std::int64_t /*finalAmount*/,
                               FlightCallbacks callbacks) override {
        ShowStar(amount, std::move(callbacks.onComplete));
    }
    void SetDestination(QQuickItem* position) override { Aim(Players(), position); }

private:
    void OnPlayerCompleted(size_t index) override;

    size_t awaited_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace zidu
