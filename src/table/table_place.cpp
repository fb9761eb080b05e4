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
    Stage& stage = Stage::instance(engine());
    // In the place's own context, as the page in the scene would be: it ends with the scene.
    stage.AddBeside(stage.LoadPart(source(), *this), *this, properties());
}

}  // namespace zidu
