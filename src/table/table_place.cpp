#include "table/table_place.h"

#include <QPointer>

#include "platform/engine/program_file.h"
#include "platform/ui/stage.h"
#include "platform/ui/ui_view.h"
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
    QQuickItem& page = stage.AddBeside(stage.LoadPart(source(), *this), *this, properties());
    // Once the page covers the menus, most of the program that they and the start ran has gone
    // still: given back, its pages are read again only where the match runs them.
    if (auto* view = qobject_cast<UiView*>(&page)) {
        connect(view, &UiView::presenceChanged, view, [view] {
            if (view->shown() && view->presence() == 1) {
                ReturnProgramPages();
            }
        });
    }
}

}  // namespace zidu
