#include "backend/nakama_user_id_view.h"

#include <QClipboard>
#include <QGuiApplication>

#include "backend/dovrek_nakama_service.h"

namespace zidu {

void NakamaUserIdView::OnCreate() { Run(ShowWhenKnown()); }

Task NakamaUserIdView::ShowWhenKnown() {
    const auto known = [this] {
        const std::string id = DovrekNakamaService::instance(engine()).UserId();
        return !id.empty() && id.find("Null") == std::string::npos;
    };
    co_await Until(known);
    set_text(QString::fromStdString(DovrekNakamaService::instance(engine()).UserId()));
}

void NakamaUserIdView::Copy() {
    Guard([this] {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(DovrekNakamaService::instance(engine()).UserId()));
    });
}

}  // namespace zidu
