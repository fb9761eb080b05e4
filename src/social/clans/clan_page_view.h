#pragma once

#include <QVariantList>

#include "shell/scene_view.h"

namespace zidu {

// The clans page: without a clan, the suggested and searched clans and their join; with one, its
// panel, its members and its chat. Rows are maps of plain texts; players' words stay literal.
class ClanPageView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // Bound to the page's `shown`: the page's state is asked for while it shows.
    ZIDU_PROPERTY(bool, active)
    ZIDU_PROPERTY(bool, hasClan)
    ZIDU_PROPERTY(QString, clanName)
    ZIDU_PROPERTY(QString, clanDescription)
    ZIDU_PROPERTY(QString, clanBadge)
    ZIDU_PROPERTY(bool, clanOpen)
    ZIDU_PROPERTY(int, memberCount)
    ZIDU_PROPERTY(int, capacity)
    ZIDU_PROPERTY(bool, searching)
    // Once the clan's channel is joined: the server takes no message before.
    ZIDU_PROPERTY(bool, chatReady)
    // {id, name, badge, members, capacity, open, pending}
    ZIDU_PROPERTY(QVariantList, clans)
    // {id, name, role, trophies, self, promote, demote, remove}: the last three are what the
    // player's role allows on that member, the server deciding again
    ZIDU_PROPERTY(QVariantList, members)
    // {id, sender, text, mine, notice}
    ZIDU_PROPERTY(QVariantList, messages)

public:
    Q_INVOKABLE void Search(const QString& text);
    Q_INVOKABLE void ShowSuggestions();
    Q_INVOKABLE void Join(const QString& clanId);
    Q_INVOKABLE void Send(const QString& text);
    Q_INVOKABLE void Promote(const QString& userId);
    Q_INVOKABLE void Demote(const QString& userId);
    Q_INVOKABLE void Remove(const QString& userId);

protected:
    void OnCreate() override;

private:
    void SetOpen(bool open);
    // The worlds change through backend callbacks with no signal of their own, so the page reads
    // them each frame while it shows; the writers skip values that did not change.
    Task Follow();
    void Read();
    template <class Request>
    void Ask(const QString& userId);
};

}  // namespace zidu
