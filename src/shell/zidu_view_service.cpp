#include "shell/zidu_view_service.h"

namespace zidu {

TableViews& ZiduViewService::Table() {
    // Emptied first: the page's own views reach here as they are built.
    if (const auto build = std::exchange(buildTable, nullptr)) {
        build();
    }
    return table_;
}

}  // namespace zidu
