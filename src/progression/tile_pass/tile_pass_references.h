#pragma once

#include <QQuickItem>

#include "platform/ui/ui_view.h"
#include "shell/scene_view.h"

namespace zidu {

// What the pass's systems and views need of its screen. The first one made is the one they find.
class TilePassReferences : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // The rows of the track are made under it, one per tile in tile order, once per screen made:
    // while it has no children they are still to be made.
    ZIDU_PROPERTY(QQuickItem*, tilePassRewardParent)
    // The one plane, which stands on the tile it was last put on.
    ZIDU_PROPERTY(QQuickItem*, plane)
    // The track's scroll area.
    ZIDU_PROPERTY(QQuickItem*, tilePassScrollRect)
    // The pass's screen, whose name is the one that the ui world's visible view carries; its own
    // view when unset.
    ZIDU_PROPERTY(zidu::UiView*, tilePass)
    // The layer above the on-boarding's dimmer.
    ZIDU_PROPERTY(QQuickItem*, bgTop)

public:
    ~TilePassReferences() override;

    static TilePassReferences* Instance(Engine& engine);

    // Whether `viewName` names the pass's screen.
    bool IsTilePass(std::string_view viewName) const;

protected:
    void OnCreate() override;

private:
    bool registered_ = false;
};

// The scroll area's vertical position from 0 to 1, where 1 shows the start of the track and 0 its
// end. The track climbs from its first tile at the foot, so 1 is the bottom of its content. A
// position past either end stops there.
double VerticalNormalizedPosition(const QQuickItem& scrollArea);
void SetVerticalNormalizedPosition(QQuickItem& scrollArea, double position);

}  // namespace zidu
