import Zidu.Platform
import Zidu.Social

// A clan's details as the main scene hosts them: a member reported opens the scene's report popup.
ClanInfoPopup {
    required property ViewHost report

    onReportRequested: name => report.view().open(name)
}
