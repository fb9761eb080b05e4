#pragma once

#include "shell/scene_view.h"

namespace zidu {

// Opens the buy popup when an item is put on offer while the popup is not built; a built one's
// view takes the offer first and opens itself.
class BuyItemOpener : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(bool, active, true)

protected:
    void OnCreate() override;
};

// The buy popup: the item on offer, the one already when it is made, and how its purchase went.
class BuyItemView : public SceneView {
    Q_OBJECT
    QML_ELEMENT

public:
    // A booster goes from Bought back to Offered, since it can be bought again.
    enum Progress { Offered, Bought, Refused };
    Q_ENUM(Progress)

    ZIDU_PROPERTY(QString, itemKey)
    ZIDU_PROPERTY(Progress, progress, Offered)
    ZIDU_PROPERTY(double, pulse, 1)
    // Meanwhile a hasty second tap on the buy button must not close the popup.
    ZIDU_PROPERTY(bool, celebrating)

protected:
    void OnCreate() override;

private:
    void Offer(const std::string& key);
    void Celebrate();
    void Settle();

    Owner celebration_;
};

}  // namespace zidu
