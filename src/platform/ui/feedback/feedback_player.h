#pragma once

#include <QQmlListProperty>
#include <vector>

#include "platform/ui/feedback/feedback_step.h"
#include "platform/ui/view.h"

namespace zidu {

// Plays the steps that are its children in QML. They begin together, each after its own delay,
// unless a HoldStep stands between them:
//
//     FeedbackPlayer {
//         ScaleStep { target: card; from: 0; to: 1; duration: 0.3; ease: TweenStep.OutBack }
//         HoldStep {}
//         FadeStep { target: card; to: 0 }
//     }
class FeedbackPlayer : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<zidu::FeedbackStep> steps READ StepList)
    Q_CLASSINFO("DefaultProperty", "steps")
    ZIDU_PROPERTY(bool, playing)
    // Runs the whole sequence from its end to its start.
    ZIDU_PROPERTY(bool, reverse)
    ZIDU_PROPERTY(double, timeMultiplier, 1)

public:
    // Steps with no delay begin before it returns. A play under way gives way to the new one.
    Q_INVOKABLE void Play();
    // Leaves every target where it is, and does not raise completed().
    Q_INVOKABLE void Stop();

    // `co_await feel->PlayAndWait()` goes on once it has ended, was stopped or is destroyed.
    Tween PlayAndWait();

    Seconds TotalDuration() const;

    // Throws when there is no such step, or it is of another type.
    template <class Step = FeedbackStep>
    Step& StepAt(size_t index) const {
        return dynamic_cast<Step&>(*StepsOfType<FeedbackStep>().at(index));
    }

    template <class Step>
    std::vector<Step*> StepsOfType() const {
        std::vector<Step*> found;
        for (FeedbackStep* step : steps_) {
            if (auto* match = qobject_cast<Step*>(step)) {
                found.push_back(match);
            }
        }
        return found;
    }

Q_SIGNALS:
    void completed();

private:
    struct Slot {
        enum class State { Waiting, Running, Ended };

        FeedbackStep* step;
        Seconds begins;
        Seconds ends;
        State state = State::Waiting;
    };

    QQmlListProperty<FeedbackStep> StepList() { return {this, &steps_}; }
    std::vector<Slot> Timeline() const;
    void Advance(Seconds now);

    QList<FeedbackStep*> steps_;
    std::vector<Slot> slots_;
    Tween run_;
};

}  // namespace zidu
