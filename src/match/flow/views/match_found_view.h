#pragma once

#include "shell/scene_view.h"

namespace zidu {

// The state of the search for a table.
class MatchFoundView : public AnyView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, canCancel)
    ZIDU_PROPERTY(bool, found)
    ZIDU_PROPERTY(int, secondsSearching)
    ZIDU_PROPERTY(int, mapId)

public:
    void CreateAnyView() override;

protected:
    void OnCreate() override;
};

}  // namespace zidu
