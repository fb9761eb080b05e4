#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The running score, as the local player sees it: their own team's and the other's.
class RoundAndSetScoreView : public AnyView {
    Q_OBJECT
    QML_ELEMENT

    ZIDU_PROPERTY(int, ownTricks)
    ZIDU_PROPERTY(int, otherTricks)
    ZIDU_PROPERTY(int, ownPoints)
    ZIDU_PROPERTY(int, otherPoints)
    // The hand points that win the match.
    ZIDU_PROPERTY(int, target)

public:
    void CreateAnyView() override;

protected:
    void OnCreate() override;
    // The scores of a match resumed before the table's page was built.
    void OnStart() override { Refresh(); }

private:
    template <class... Components>
    void RefreshWith();
    void Refresh();
};

// The banner of a finished hand.
class RoundResultView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

    ZIDU_PROPERTY(bool, won)

Q_SIGNALS:
    void announced();

protected:
    void OnCreate() override;

private:
    void OnHandPoints(int value);
};

}  // namespace zidu
