#pragma once

#include "table/seats/player_linked_view.h"

namespace zidu {

// The crown on the hakem's seat.
class HakemView : public PlayerLinkedView {
    Q_OBJECT
    QML_ELEMENT

    ZIDU_PROPERTY(bool, crowned)

public:
    void CreateAnyView() override { set_crowned(false); }
    void InitListener(GameEntity entity);
};

}  // namespace zidu
