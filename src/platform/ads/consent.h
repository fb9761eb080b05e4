#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/owner.h"
#include "platform/engine/singleton.h"

namespace zidu::ads {

using ConsentDone = std::function<void(std::optional<std::string> error)>;

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

// The player's answer to our consent form, asked once and kept in the preferences across runs.
// Either answer lets ads be requested; declining asks for ads that are not personalised.
class ConsentInformation : public Singleton<ConsentInformation>, public Owner {
public:
    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        // For testing the form: ask it again although it was answered.
        bool resetAnswer = false;
    };

    // Answers in a later frame.
    void Update(const RequestParameters& parameters, ConsentDone done);
    ConsentStatus status() const { return status_; }
    bool CanRequestAds() const;
    bool Personalised() const;

    // Shows the form when the answer is still required, and completes once it is answered.
    void LoadAndShowConsentFormIfRequired(ConsentDone done);

    // What the consent form's view draws and taps.
    bool FormShown() const { return static_cast<bool>(formDone_); }
    void Answer(bool personalised);
    Event<> onFormChanged;

private:
    ConsentStatus status_ = ConsentStatus::Unknown;
    ConsentDone formDone_;
};

}  // namespace zidu::ads
