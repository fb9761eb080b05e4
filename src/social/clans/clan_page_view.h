#pragma once

#include <QColor>
#include <QVariantList>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shell/components/clans.h"
#include "shell/scene_view.h"

namespace zidu {

// The clans page: without a clan, the suggested and searched clans and their join; with one, its
// panel (whose name, description and badge have views of their own), its members and its chat.
// Rows are maps of plain texts; players' words stay literal.
class ClanPageView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // Bound to the page's `shown`: the page's state is asked for while it shows.
    ZIDU_PROPERTY(bool, active)
    ZIDU_PROPERTY(bool, hasClan)
    ZIDU_PROPERTY(QString, clanProvince)
    // As stored when the clan was made; "" while the clan's record carries none.
    ZIDU_PROPERTY(QString, clanRequiredLevel)
    ZIDU_PROPERTY(bool, clanOpen)
    ZIDU_PROPERTY(int, memberCount)
    ZIDU_PROPERTY(int, capacity)
    ZIDU_PROPERTY(bool, searching)
    // The clans' loading view.
    ZIDU_PROPERTY(bool, loading)
    // Once the clan's channel is joined: the server takes no message before.
    ZIDU_PROPERTY(bool, chatReady)
    // {id, name, badge, members, capacity, open, pending, description, province, requiredLevel}
    ZIDU_PROPERTY(QVariantList, clans)
    // {id, name, role, trophies, self, promote, demote, remove, report, profile}: the buttons of
    // the member's tooltip, each {shown, enabled}, as the player's role allows, the server
    // deciding again
    ZIDU_PROPERTY(QVariantList, members)
    // {id, sender, text, markup, mine, kind, answerable}; a join request is answerable until
    // resolved. `markup` is the player's own text that the filter caught, as styled text with the
    // caught words marked; "" for any other.
    ZIDU_PROPERTY(QVariantList, messages)
    // The colour of the caught words.
    ZIDU_PROPERTY(QColor, markColor, Qt::yellow)
    // The row whose tooltip is open, with its buttons {promote, demote, remove, report, profile},
    // each {shown, enabled}; empty while none is open.
    ZIDU_PROPERTY(QVariantMap, memberTooltip)
    // The same for a message: another's words, with report and profile.
    ZIDU_PROPERTY(QVariantMap, messageTooltip)
    // A search finds clans by the start of their name, so it is no longer than a name.
    Q_PROPERTY(int searchMaxLength READ SearchMaxLength CONSTANT)

public:
    static int SearchMaxLength();

    Q_INVOKABLE void Search(const QString& text);
    Q_INVOKABLE void ShowSuggestions();
    Q_INVOKABLE void Join(const QString& clanId);
    // A row's tap: the clan's info panel, which lists its members.
    Q_INVOKABLE void ShowInfo(const QString& clanId);
    Q_INVOKABLE void Leave();
    // A join request's answers, by its message id.
    Q_INVOKABLE void Accept(const QString& messageId);
    Q_INVOKABLE void Deny(const QString& messageId);
    // Takes a join request's notice out of the chat, answered or not.
    Q_INVOKABLE void RemoveMessage(const QString& messageId);
    Q_INVOKABLE void Send(const QString& text);
    Q_INVOKABLE void Promote(const QString& userId);
    Q_INVOKABLE void Demote(const QString& userId);
    Q_INVOKABLE void Remove(const QString& userId);
    // A row's tap: its tooltip opens, and any other closes. Tapping it again reopens it.
    Q_INVOKABLE void ClickMember(const QString& userId);
    Q_INVOKABLE void ClickMessage(const QString& messageId);
    // Closes every clan tooltip; the list's scrolling and each tooltip button call it.
    Q_INVOKABLE void HideAllClanTooltips();
    Q_INVOKABLE void ViewProfileClicked();

protected:
    void OnCreate() override;

private:
    void SetOpen(bool open);
    // The worlds change through backend callbacks with no signal of their own, so the page reads
    // them each frame while it shows; the writers skip values that did not change.
    Task Follow();
    void Read();
    // The listed clans, for a player with none; the clan's own panels are emptied.
    void ShowClanList(CoreContext& world);
    // The members with the actions that the player's role `own` has on each.
    void ShowMembers(CoreContext& world, clan::RolesEnum own);
    // The messages that the player may see, oldest first.
    QVariantList MessageRows(CoreContext& world, clan::RolesEnum own);
    void ShowMessageTooltip(CoreContext& world, const QVariantList& messages);
    template <class Request>
    void Ask(const QString& userId);
    template <class Request>
    void Answer(const QString& messageId);
    // A text's age, by the server's time of sending and the clock now, in seconds.
    QString Age(const QString& id, const QString& date, std::int64_t now);
    const std::string* SenderProfile(const CoreEntity& message) const;

    // By message id: the clock when it was first shown and its age then.
    std::map<QString, std::pair<std::int64_t, std::int64_t>> ages_;
    // The member rows' order, by user id.
    std::vector<std::string> memberOrder_;
    // By user id, from the member list.
    std::map<std::string, std::string> memberProfiles_;
    // The clicked marks outlive a hide-all, which closes the tooltips alone.
    bool memberTooltipOpen_ = false;
    bool messageTooltipOpen_ = false;
};

}  // namespace zidu
