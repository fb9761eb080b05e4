#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The felt, where a press confirms the lifted card.
class SelectableAreaView : public AnyView {
    Q_OBJECT
    QML_ELEMENT

public:
    void CreateAnyView() override;

protected:
    void OnCreate() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Confirm();

    bool armed_ = false;
};

}  // namespace zidu
