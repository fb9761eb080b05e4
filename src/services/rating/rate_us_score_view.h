#pragma once

#include "shell/scene_view.h"

namespace zidu {

class ZiduRateUsScript;

// The five stars of the rating form, and where the choice leads.
class RateUsScoreView : public SceneView {
    Q_OBJECT
    QML_ELEMENT
    // How many are lit; none before the player has chosen.
    ZIDU_PROPERTY(int, stars)
    ZIDU_PROPERTY(bool, highRate)
    // Rather than to the feedback form.
    ZIDU_PROPERTY(bool, leadsToStore)
    // While set, the back button is an answer. Afterwards it only closes the form.
    ZIDU_PROPERTY(bool, awaitsAnswer)

public:
    Q_INVOKABLE void Reset();
    // `n` is the star's index, from 0.
    Q_INVOKABLE void SetScore(int n);

    Q_INVOKABLE void RateUs();
    Q_INVOKABLE void OpenFeedbackForm();
    Q_INVOKABLE void BackClicked();

private:
    void Answer(void (ZiduRateUsScript::*handler)());
};

}  // namespace zidu
