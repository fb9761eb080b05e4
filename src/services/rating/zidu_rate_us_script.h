#pragma once

#include <memory>
#include <string>

#include "platform/devices/url_opener.h"
#include "shell/services/rate_us_service.h"
#include "shell/zidu_app.h"

namespace zidu {

// Offers the rating form and remembers how the player answered it.
class ZiduRateUsScript final : public Registered<IZiduRateUs>,
                               public Singleton<ZiduRateUsScript>,
                               private Owner {
public:
    static constexpr PreferenceKey ratePrefsKey{"rateKeys"};

    explicit ZiduRateUsScript(std::shared_ptr<UrlOpener> opener);

    void ShowRateForm() override;
    bool IsAlreadyRateUs() const;

    // Each of the three presses the back button, which closes the form.
    void RateUs();
    void OpenFeedbackForm();
    void BackClicked();

private:
    Preferences& preferences_ = Engine::Current().preferences;
    std::shared_ptr<UrlOpener> opener_;
    std::string feedbackFormAddress_;
};

}  // namespace zidu
