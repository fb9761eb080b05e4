/*
 * Stores the moment of a pause in the preferences as text and later measures how long ago it was.
 * Format and Parse must stay exact opposites, with one pattern and UTC on both sides, or the
 * stored time and the clock's local time could not be compared. Write sets the record, IsRecent
 * judges it and Forget ends it.
 */
#include "match/flow/pause_record.h"

#include <QDateTime>

#include "platform/engine/engine.h"
#include "shell/local_settings.h"
#include "shell/stored_preference.h"

namespace zidu::PauseRecord {
namespace {

constexpr auto kRejoinWindow = 1min;
constexpr QStringView kPattern = u"yyyy-MM-dd HH:mm:ss";

// Local time is handed to Qt as UTC, which keeps the system's own time zone out of it.
std::string Format(LocalTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
    return QDateTime::fromSecsSinceEpoch(seconds.count(), Qt::UTC).toString(kPattern).toStdString();
}

std::optional<LocalTime> Parse(const std::string& text) {
    // The added Z is matched by the t in the pattern and makes Qt read the text as UTC. Without it
    // the system's zone would shift the result.
    const QDateTime time =
        QDateTime::fromString(QString::fromStdString(text) + 'Z', kPattern.toString() + 't');
    if (!time.isValid()) {
        return std::nullopt;
    }
    return LocalTime(std::chrono::seconds(time.toSecsSinceEpoch()));
}

}  // namespace

void Write() {
    Engine& engine = Engine::Current();
    engine.preferences.SetString(LocalSetting::PauseGameTime, Format(engine.clock.LocalNow()));
    engine.preferences.SetString(LocalSetting::inGamePause, "true");
}

bool IsRecent() {
    const Engine& engine = Engine::Current();
    const auto pausedAt = Parse(engine.preferences.GetString(LocalSetting::PauseGameTime));
    // A missing key only means that no pause was stored, so the warning needs a text that is there
    // but fails to parse.
    if (!pausedAt && engine.preferences.HasKey(LocalSetting::PauseGameTime)) {
        WarnOfUnreadableSetting(LocalSetting::PauseGameTime.text());
    }
    return pausedAt && engine.clock.LocalNow() - *pausedAt < kRejoinWindow;
}

void Forget() {
    Preferences& preferences = Engine::Current().preferences;
    preferences.DeleteKey(LocalSetting::LastRoomName);
    preferences.DeleteKey(LocalSetting::PauseGameTime);
}

}  // namespace zidu::PauseRecord
