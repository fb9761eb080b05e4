import Zidu.Platform
import Zidu.Social

// The clan's page as the main scene hosts it: a member reported opens the scene's report popup.
ClanPage {
    required property ViewHost report

    onReportRequested: name => report.view().open(name)
}
