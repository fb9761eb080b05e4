#pragma once

#include "shell/scene_view.h"

namespace zidu {

// What the main scene's controls do. Screens raise signals and MainScene.qml binds them to these;
// no system calls them. Each group is defined in a file of its own.
class InputService : public SceneView {
    Q_OBJECT
    QML_ELEMENT

public:
    // Sounds and settings.
    Q_INVOKABLE void BtnSound();
    Q_INVOKABLE void CheckBoxSound();
    Q_INVOKABLE void SwipeSound();
    Q_INVOKABLE void TabSwipeSound();
    Q_INVOKABLE void OnClickMusicSwitch(bool on);
    Q_INVOKABLE void OnClickSFXSwitch(bool on);
    Q_INVOKABLE void OnClickHapticsSwitch(bool on);
    Q_INVOKABLE void ChangeLanguageToPersian();
    Q_INVOKABLE void ChangeLanguageToEnglish();
    Q_INVOKABLE void SendGoToSettingSignal();
    Q_INVOKABLE void SendBackSignal();
    Q_INVOKABLE void ClearPreferences();

    // Starting and leaving a match.
    Q_INVOKABLE void ClickOnOfflineGameBtn();
    Q_INVOKABLE void SetDefaultMapSet();
    Q_INVOKABLE void OnClickSelectBotLevel1() { SelectBotLevel(1); }
    Q_INVOKABLE void OnClickSelectBotLevel2() { SelectBotLevel(2); }
    Q_INVOKABLE void OnClickSelectBotLevel3() { SelectBotLevel(3); }
    Q_INVOKABLE void StartOfflineGame();
    Q_INVOKABLE void OnClickPlayOnline();
    Q_INVOKABLE void OnClickXPBooster();
    Q_INVOKABLE void OnClickTrophyBooster();
    Q_INVOKABLE void OnClickCancelMatchFound();
    Q_INVOKABLE void OnClickBackToMainMenuEndGame();
    Q_INVOKABLE void OnClickBackToMainMenu();
    Q_INVOKABLE void OnClickReconnect();
    Q_INVOKABLE void OnClickBackToMainMenuReconnect();

    // At the table.
    Q_INVOKABLE void OnClickLeaveGame();
    Q_INVOKABLE void OnClickChat();
    // Takes a ZiduType.
    Q_INVOKABLE void SelectZidu(int zidu);

    // The shop, the profile and the chat.
    Q_INVOKABLE void ToolBarShopBtn();
    Q_INVOKABLE void NotEnoughMoney_GoToShop();
    Q_INVOKABLE void OnClickBuyItem();
    // Takes the nickname's TextField, and tells whether its text was accepted.
    Q_INVOKABLE bool OnClickProfileSubmit(QQuickItem* input);

private:
    void SelectBotLevel(int level);
    void PlayWithImpact(std::initializer_list<std::string_view> sounds);
    void ChangeLanguage(const std::string& code);
    void ReturnToMenuAfterGame();

    Tween nicknameFlash_;
};

}  // namespace zidu
