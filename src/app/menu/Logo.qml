import Zidu.Platform

Art {
    width: 696
    height: width * 0.45
    key: Ui.locale === "fa" ? "ui/logo_fa" : "ui/logo"
}
