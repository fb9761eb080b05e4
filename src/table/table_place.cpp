#include "table/table_place.h"

#include <QPointer>

#include "platform/ui/stage.h"
#include "shell/zidu_view_service.h"

namespace zidu {

void TablePlace::OnCreate() {
    ZiduViewService::instance(engine()).buildTable = [place = QPointer(this)] {
        if (place) {
            place->Build();
        }
    };
}

void TablePlace::Build() {
    if (parentItem() == nullptr) {
        throw std::logic_error("The table's place is in no scene");
    }
    Stage& stage = Stage::instance(engine());
    // In the place's own context, as the page in the scene would be: it ends with the scene.
    QQuickItem& page = stage.AddToScene(stage.LoadPart(source(), *this), *parentItem(),
                                        qmlContext(this), properties());
    page.stackAfter(this);
}

}  // namespace zidu
