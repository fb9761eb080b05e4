/*
 * Stands in for a named view, building it on demand and dropping it after it has stayed hidden for
 * a while. The host registers under the view's identity, mirrors its shown state and carries
 * chosen property values from one built view to the next.
 */
#include "platform/ui/view_host.h"

#include "platform/ui/navigation.h"
#include "platform/ui/stage.h"

namespace zidu {

void ViewHost::componentComplete() {
    id_ = {category().toStdString(), name().toStdString()};
    Navigation::instance(engine()).Register(*this);
    View::componentComplete();
}

UiView& ViewHost::Build() {
    if (view_) {
        return *view_;
    }
    if (scene() == nullptr && !source().isEmpty()) {
        set_scene(&Stage::instance().LoadPart(source(), *this));
    }
    if (scene() == nullptr || parentItem() == nullptr) {
        throw std::logic_error(
            fmt::format("{}/{} has no scene to be built from or no place", id_.category, id_.name));
    }
    // In the host's own context, as a scene in place would be: its objects end with the scene's.
    QVariantMap given = properties();
    // Values left by the last view are inserted second, so they replace given ones of the same
    // name.
    given.insert(left_);
    auto* built = qobject_cast<UiView*>(&Stage::instance().AddBeside(*scene(), *this, given));
    if (built == nullptr || built->Id() != id_) {
        throw std::logic_error(
            fmt::format("{}/{} is built as another view", id_.category, id_.name));
    }
    view_ = built;
    set_built(true);
    connect(built, &UiView::shownChanged, this, [this] {
        set_shown(view_->shown());
        if (view_->shown()) {
            lingering_.Stop();
        }
    });
    connect(built, &UiView::hideFinished, this,
            [this] { lingering_ = After(kLinger, [this] { LetGo(); }); });
    return *built;
}

void ViewHost::LetGo() {
    // The view may have gone by itself or be visible again when the timer fires.
    if (!view_ || view_->isVisible()) {
        return;
    }
    for (const QString& name : kept()) {
        left_.insert(name, view_->property(name.toUtf8()));
    }
    Navigation::instance().Forget(*view_);
    view_->Destroy();
    // Destroy() only defers the deletion, so the pointer is cleared here; otherwise Build() could
    // return the dying view.
    view_ = nullptr;
    set_built(false);
}

}  // namespace zidu
