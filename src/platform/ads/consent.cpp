/*
 * Keeps the player's answer on personalised ads in the preferences and derives from it whether ads
 * may be requested. Update sets the status; if that is Required, the form can be opened, and
 * Answer saves the choice and ends it. A pending `formDone_` marks a form that still awaits its
 * answer.
 */
#include "platform/ads/consent.h"

#include "platform/engine/engine.h"

namespace zidu::ads {
namespace {

const PreferenceKey kAnswerKey("AdsConsent");
constexpr std::string_view kPersonalised = "personalised";
constexpr std::string_view kNotPersonalised = "notPersonalised";

}  // namespace

void ConsentInformation::Update(const RequestParameters& parameters, ConsentDone done) {
    After(0s, [this, parameters, done = std::move(done)] {
        auto& preferences = Engine::Current().preferences;
        if (parameters.resetAnswer) {
            // Deleted before the status is worked out, so that a reset makes the answer Required
            // again.
            preferences.DeleteKey(kAnswerKey);
        }
        if (parameters.tagForUnderAgeOfConsent) {
            // A child is never asked, and gets no personalised ads.
            status_ = ConsentStatus::NotRequired;
        } else {
            status_ =
                preferences.HasKey(kAnswerKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
        }
        done(std::nullopt);
    });
}

bool ConsentInformation::CanRequestAds() const {
    // Until Update has run the status is Unknown, and an answer saved in an earlier run is enough
    // to request ads.
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired ||
           (status_ == ConsentStatus::Unknown && Engine::Current().preferences.HasKey(kAnswerKey));
}

bool ConsentInformation::Personalised() const {
    return Engine::Current().preferences.GetString(kAnswerKey) == kPersonalised;
}

void ConsentInformation::LoadAndShowConsentFormIfRequired(ConsentDone done) {
    if (status_ != ConsentStatus::Required) {
        After(0s, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    if (formDone_) {
        After(0s, [done = std::move(done)] { done("The consent form is shown already."); });
        return;
    }
    formDone_ = std::move(done);
    onFormChanged.Raise();
}

void ConsentInformation::Answer(bool personalised) {
    if (!formDone_) {
        return;
    }
    Engine::Current().preferences.SetString(kAnswerKey,
                                            personalised ? kPersonalised : kNotPersonalised);
    status_ = ConsentStatus::Obtained;
    // Taken out before anyone is told, so listeners find no form pending and a second Answer
    // returns early instead of calling `done` twice.
    const ConsentDone done = std::exchange(formDone_, nullptr);
    onFormChanged.Raise();
    done(std::nullopt);
}

}  // namespace zidu::ads
