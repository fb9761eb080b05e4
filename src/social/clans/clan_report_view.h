#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The report popup of the clans, for a member or a message's writer. A report is sent nowhere:
// the thanks show, and the popup closes by itself.
class ReportPopupView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, thanksShown)
    ZIDU_PROPERTY(bool, canViewProfile)

public:
    Q_INVOKABLE void ShowReportPopup();
    Q_INVOKABLE void ShowThanks();
    Q_INVOKABLE void HideThanks();
    Q_INVOKABLE void ViewProfileClicked();

protected:
    void OnCreate() override;
};

}  // namespace zidu
