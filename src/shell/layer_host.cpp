#include "shell/layer_host.h"

#include "platform/ui/stage.h"

namespace zidu {

// Once the scene is whole, so that the page has its place among the host's siblings.
void LayerHost::OnStart() {
    connect(this, &LayerHost::activeChanged, this, [this] { Guard([this] { Follow(); }); });
    Follow();
}

void LayerHost::Follow() {
    if (!active()) {
        if (const QPointer page = std::exchange(built_, nullptr)) {
            page->setVisible(false);
            page->deleteLater();
        }
        return;
    }
    if (built_ || parentItem() == nullptr) {
        return;
    }
    if (page_ == nullptr) {
        page_ = &Stage::instance().LoadPart(source(), *this);
    }
    // In the host's own context, as a page in place would be: its objects end with the scene's.
    built_ = &Stage::instance().AddBeside(*page_, *this, properties());
}

}  // namespace zidu
