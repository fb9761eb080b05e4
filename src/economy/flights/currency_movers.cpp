/*
 * Plays currency and star flights and tells the ui world how far the shown balance has come. Each
 * completed player reports its index; CoinMover turns it into a step of the gain, while StarMover
 * waits for one chosen player. Both finish through OnProgressFinished, whose event carries the
 * final value to the counters.
 */
#include "economy/flights/currency_movers.h"

#include "platform/ui/descendants.h"
#include "platform/ui/feedback/motion_steps.h"
#include "shell/components/currencies.h"
#include "shell/format/number_formatter.h"
#include "shell/services/economy_services.h"

namespace zidu {
namespace {

MoveStep* FirstMove(const FeedbackPlayer& player) {
    const auto moves = player.StepsOfType<MoveStep>();
    return moves.empty() ? nullptr : moves.front();
}

}  // namespace

void CurrencyMoverBase::OnStart() {
    players_ = Descendants<FeedbackPlayer>(*this);
    // The index is captured because OnPlayerCompleted works by a player's place in this list.
    for (size_t index = 0; index < players_.size(); ++index) {
        connect(players_[index], &FeedbackPlayer::completed, this,
                [this, index] { Guard([&] { OnPlayerCompleted(index); }); });
        // Icon positions are recorded before any flight moves them, so that PutIconsBack can
        // restore them for the next one.
        if (const MoveStep* move = FirstMove(*players_[index]); move && move->target()) {
            icons_.push_back({move->target(), move->target()->position()});
        }
    }
    if (!moverName().isEmpty()) {
        EconomyCurrencyViewManager::RegisterMover(*this, *this);
    }
}

// Sends a finish without a flight, so counters that held back a gain catch up with the real
// balance.
void CurrencyMoverBase::SyncAllProgressiveView() {
    ui().Create<EconomyCurrencyChangedFinished>(CurrencyName(), Balance());
}

// Puts this item's centre on the centre of `position`, in the parent's coordinates. For a centre
// at (300, 200) and a size of 100 by 40, the corner goes to (250, 180).
void CurrencyMoverBase::SetPosition(const QQuickItem& position) {
    setPosition(position.mapToItem(parentItem(), position.boundingRect().center()) -
                boundingRect().center());
}

std::int64_t CurrencyMoverBase::Balance() const {
    return EconomyServices::CurrencyService().GetCurrencyBalance(CurrencyName());
}

void CurrencyMoverBase::PutIconsBack() {
    for (const auto& [coin, anchoredPosition] : icons_) {
        coin->setPosition(anchoredPosition);
    }
}

void CurrencyMoverBase::Aim(std::span<FeedbackPlayer* const> players, QQuickItem* destination) {
    for (const FeedbackPlayer* player : players) {
        if (MoveStep* move = FirstMove(*player)) {
            move->set_destination(destination);
        }
    }
}

void CurrencyMoverBase::OnEachStep(double balance, const std::function<void(double)>& onProgress) {
    if (onProgress) {
        onProgress(balance);
    }
    // The callback runs at once, while the event goes through a zero delay and does not reach its
    // listeners within this call.
    After(Seconds::zero(),
          [this, balance] { ui().Create<EconomyCurrencyChangeStep>(CurrencyName(), balance); });
}

void CurrencyMoverBase::OnProgressFinished(std::int64_t finalValue,
                                           const std::function<void()>& onComplete) {
    if (onComplete) {
        onComplete();
    }
    After(Seconds::zero(), [this, finalValue] {
        ui().Create<EconomyCurrencyChangedFinished>(CurrencyName(), finalValue);
    });
}

void CoinMover::ShowCurrencyAnimation(int amount, std::int64_t finalAmount,
                                      FlightCallbacks callbacks) {
    gain_ = amount;
    // The balance before the gain: a final 150 with an amount of 50 starts at 100.
    start_ = finalAmount - amount;
    // Kept as a member because it is called for each player that completes, whereas onComplete
    // goes to the task and runs once.
    onProgress_ = std::move(callbacks.onProgress);
    set_currencyText('+' + QString::fromStdString(NumberFormatter::GroupDigits(amount)));
    set_flying(true);
    PutIconsBack();
    for (FeedbackPlayer* player : Players()) {
        player->Play();
    }
    Run(PlayCoinFeedbacks(finalAmount, std::move(callbacks.onComplete)));
}

void CoinMover::SetDestination(QQuickItem* position) {
    // The last player keeps its own destination. The guard matters because size() - 1 would wrap
    // around on an empty list.
    if (!Players().empty()) {
        Aim(Players().first(Players().size() - 1), position);
    }
}

void CoinMover::OnPlayerCompleted(size_t index) {
    // With 5 players, a start of 100 and a gain of 50, index 0 reports 100 and index 4 reports
    // 140. The full 150 comes only with the finish.
    const double share = static_cast<double>(index) / static_cast<double>(Players().size());
    OnEachStep(static_cast<double>(start_) + share * gain_, onProgress_);
}

Task CoinMover::PlayCoinFeedbacks(std::int64_t finalAmount, std::function<void()> onComplete) {
    co_await Until([this] { return !IsAnyPlaying(); });
    co_await NextFrame();
    OnProgressFinished(finalAmount, onComplete);
    // It counts as flying until the counters have heard of the finish.
    co_await NextFrame();
    co_await NextFrame();
    // Asks again instead of setting false, since another flight may have started during the waits.
    set_flying(IsAnyPlaying());
}

bool CoinMover::IsAnyPlaying() const {
    return std::ranges::any_of(Players(), &FeedbackPlayer::playing);
}

void StarMover::ShowStar(int starAmount, std::function<void()> onComplete) {
    // Star counts begin at 1 and player indices at 0, so 3 stars play index 2, and at least 3
    // players are needed.
    if (starAmount < 1 || starAmount > std::ssize(Players())) {
        throw std::out_of_range(fmt::format("there is no flight of {} stars", starAmount));
    }
    awaited_ = starAmount - 1;
    onComplete_ = std::move(onComplete);
    PutIconsBack();
    Players()[awaited_]->Play();
}

void StarMover::OnPlayerCompleted(size_t index) {
    // Other players may complete too, but only the awaited one ends the flight.
    if (index == awaited_) {
        // The callback is moved out before it runs, so it fires once, and a new ShowStar from
        // inside it can store its own.
        OnProgressFinished(Balance(), std::exchange(onComplete_, nullptr));
    }
}

}  // namespace zidu
