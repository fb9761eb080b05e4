/*
 * Waits in a coroutine for the backend's user id and then shows it once; Copy reads the id afresh
 * instead of using the shown text.
 */
#include "backend/backend_user_id_view.h"

#include <QClipboard>
#include <QGuiApplication>

#include "backend/game_backend.h"

namespace zidu {

void BackendUserIdView::OnCreate() { Run(ShowWhenKnown()); }

Task BackendUserIdView::ShowWhenKnown() {
    const auto known = [this] {
        const std::string id = GameBackend::instance(engine()).UserId();
        // Before the sign-in the id reads "User Id is Null", so a check for empty alone would show
        // that.
        return !id.empty() && id.find("Null") == std::string::npos;
    };
    co_await Until(known);
    set_text(QString::fromStdString(GameBackend::instance(engine()).UserId()));
}

void BackendUserIdView::Copy() {
    Guard([this] {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(GameBackend::instance(engine()).UserId()));
    });
}

}  // namespace zidu
