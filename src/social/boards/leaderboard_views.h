#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <functional>
#include <string>
#include <vector>

#include "economy/timers/timer_view.h"
#include "shell/config/leaderboard_config.h"
#include "shell/scene_view.h"
#include "shell/services/boards.h"
#include "shell/zidu_app.h"

// The list view that the rows belong to, which their properties name.
Q_MOC_INCLUDE("social/boards/leaderboard_list_views.h")

namespace zidu {

class LeaderboardContainerView;

// Turns a catalog item's key into its picture. Registered as ILeaderboardAvatarService.
class ILeaderboardAvatarService {
public:
    using Result = std::function<void(const QString& picture)>;
    virtual ~ILeaderboardAvatarService() = default;
    // A blank key, a key that the catalog lacks and an item without a picture give "avatar_1".
    virtual void GetAvatar(std::string_view avatarKey, Result result) = 0;
    // The same, with "frame_1".
    virtual void GetFrame(std::string_view frameKey, Result result) = 0;
};

class ZiduLeaderboardAvatarService : public Registered<ILeaderboardAvatarService> {
public:
    void GetAvatar(std::string_view avatarKey, Result result) override;
    void GetFrame(std::string_view frameKey, Result result) override;
};

// The countdown of a board's period on its tab. It stops at zero, where it has the board listed
// again so as to follow the period that has begun.
class LeaderboardTimerView : public TextTimerView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, selectedLeaderboard)

public:
    std::string SelectedLeaderboardLowerCase() const {
        return selectedLeaderboard().toLower().toStdString();
    }

protected:
    void OnEconomyTimer(double value) override;
    void OnEconomyTimerFinished() override;
};

// The tooltip of one entry, bound to the entity of the record that it shows: a tap selects the
// entity and opens the tooltip, below the entry when there is room inside the list and above it
// otherwise.
class LeaderboardEntryToolTipView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // The list whose bottom edge the tooltip below must clear; none outside a list.
    ZIDU_PROPERTY(QQuickItem*, viewport, nullptr)
    // World units needed below the entry for the lower tooltip.
    ZIDU_PROPERTY(double, offset, 100.0)
    ZIDU_PROPERTY(bool, shownBelow)
    ZIDU_PROPERTY(bool, shownAbove)
    ZIDU_PROPERTY(bool, canViewProfile, true)

public:
    // Keeps the first binding while bound.
    void InitListener(CoreEntity entity);
    // Unbinds, destroys the bound entity if it lives, and destroys the entry.
    void DestroyEntryAndEntity();
    // The same, keeping the entry.
    void ClearEntryAndEntity();
    bool bound() const;

    Q_INVOKABLE void ClickedOnLeaderboardEntry();
    Q_INVOKABLE void ShowTooltip();
    Q_INVOKABLE void HideTooltip();
    Q_INVOKABLE void ReportClicked();
    Q_INVOKABLE void ViewProfileClicked();
    bool HasSpaceBelow() const;

protected:
    void OnCreate() override;

private:
    void Unbind();

    CoreEntity entity_;
    Owner binding_;
};

// One row: rank, avatar, name, score and the prize of its rank.
class LeaderboardEntryView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, rank)
    ZIDU_PROPERTY(QString, username)
    ZIDU_PROPERTY(QString, score)
    ZIDU_PROPERTY(QString, avatar)
    ZIDU_PROPERTY(QString, frame)
    ZIDU_PROPERTY(bool, hasReward)
    ZIDU_PROPERTY(QString, rewardText)
    ZIDU_PROPERTY(QString, rewardIcon)
    ZIDU_PROPERTY(bool, isSelf)
    ZIDU_PROPERTY(LeaderboardEntryToolTipView*, tooltip, nullptr)

public:
    // Fills the row from the record and the profile of its owner in the board's profile map.
    void SetValues(const BoardRecordRef& record, const std::string& boardName);
    // Avatar, frame and name from a profile text.
    void SetValues(const std::string& avatarURL);
    // Empties the row.
    void Blank();

protected:
    // Names the player anew when the language changes: one who never chose a name is called so
    // in the language selected.
    void OnCreate() override;

private:
    void ShowName();

    // The name as the owner's profile holds it.
    std::string name_;
};

// The fixed row of the player's own record, under the list. Made after the record came, it starts
// with it.
class SelfLeaderboardEntryView : public LeaderboardEntryView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(LeaderboardContainerView*, containerView, nullptr)
    ZIDU_PROPERTY(bool, hasRecord)

public:
    void Refill();

protected:
    void OnCreate() override;
    void OnStart() override;
};

// One place of the podium, 1 to 3. Made after its board was listed, it starts with that listing.
class Top3PlayerView : public LeaderboardEntryView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(int, place, 1)
    ZIDU_PROPERTY(LeaderboardContainerView*, containerView, nullptr)

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Show(const BoardRecordRef& record, const std::string& boardName);
};

// The payout that a prize icon shows: the last one's amount and picture.
std::pair<QString, QString> PrizeLabel(const EconomyVirtualTransaction& prize);

}  // namespace zidu
