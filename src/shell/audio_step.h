#pragma once

#include "platform/ui/feedback/view_steps.h"
#include "shell/services/audio.h"

namespace zidu {

// The feedback step that plays a sound group, over the voices that are playing.
class PlaySoundStep : public DeclaredStep {
    Q_OBJECT
    QML_ELEMENT
    ZIDU_PROPERTY(QString, audioName)

public:
    void Begin(bool /*reverse*/) override { Audio().PlaySound(audioName().toStdString()); }
};

}  // namespace zidu
