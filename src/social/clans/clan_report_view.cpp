/*
 * Drives the report popup by navigation signals and one flag for the thanks, which a timer lowers
 * before it closes the popup.
 */
#include "social/clans/clan_report_view.h"

#include "platform/ui/navigation.h"
#include "shell/navigation_signals.h"
#include "social/clans/clan_service.h"

namespace zidu {
namespace {

// How long the report's thanks stay up, in seconds of game time.
constexpr Seconds kReportThanksSeconds{2};

}  // namespace

void ReportPopupView::OnCreate() {
    // Read once at creation, so a later change of the configuration does not reach this view.
    set_canViewProfile(ClanService::instance().clanConfig.isShowProfileEnableInTooltip);
}

void ReportPopupView::ShowReportPopup() {
    Guard([this] {
        // Thanks left from an earlier report must not cover the newly opened form.
        HideThanks();
        Navigation::instance().Send(Stream(Signals::ShowClanReport));
    });
}

void ReportPopupView::ShowThanks() {
    Guard([this] {
        set_thanksShown(true);
        After(kReportThanksSeconds, [this] {
            set_thanksShown(false);
            Navigation::instance().Send(Stream(Signals::HideClanReport));
        });
    });
}

void ReportPopupView::HideThanks() {
    Guard([this] { set_thanksShown(false); });
}

void ReportPopupView::ViewProfileClicked() {
    Guard([] { Log::Info("ViewProfileClicked"); });
}

}  // namespace zidu
