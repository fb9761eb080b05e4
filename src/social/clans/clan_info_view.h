#pragma once

#include <QVariantList>
#include <QVariantMap>
#include <string>
#include <vector>

#include "shell/scene_view.h"

namespace zidu {

// Another clan's info panel, over the clans page: its values and members, and a join that asks a
// closed clan. Closing it lets the clan go from view.
class ClanInfoJoinView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, active)
    // The clan shown, as a row of the clans page; empty while none is.
    ZIDU_PROPERTY(QVariantMap, viewed)
    // Its members once listed: {id, name, role, rank, trophies}, by trophies as the rows were made.
    ZIDU_PROPERTY(QVariantList, members)
    // As on the clans page: another clan's members offer report and profile alone.
    ZIDU_PROPERTY(QVariantMap, memberTooltip)

public:
    Q_INVOKABLE void JoinClan();
    Q_INVOKABLE void Close();
    Q_INVOKABLE void ClickMember(const QString& userId);
    Q_INVOKABLE void HideAllClanTooltips();
    Q_INVOKABLE void ViewProfileClicked();

protected:
    void OnCreate() override;

private:
    Task Follow();
    void Read();

    std::vector<std::string> memberOrder_;
    std::string orderedClan_;
    bool memberTooltipOpen_ = false;
};

}  // namespace zidu
