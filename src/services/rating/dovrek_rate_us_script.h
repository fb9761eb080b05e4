#pragma once

#include <memory>
#include <string>

#include "platform/devices/url_opener.h"
#include "shell/dovrek_app.h"
#include "shell/services/rate_us_service.h"

namespace zidu {

// Offers the rating form and remembers how the player answered it.
class DovrekRateUsScript final : public Registered<IDovrekRateUs>,
                                 public Singleton<DovrekRateUsScript>,
                                 private Owner {
public:
    static constexpr PreferenceKey ratePrefsKey{"rateKeys"};

    explicit DovrekRateUsScript(std::shared_ptr<UrlOpener> opener);

    void ShowRateForm() override;
    bool IsAlreadyRateUs() const;

    // Each of the three presses the back button, which closes the form.
    void RateUs();
    void OpenGoogleForm();
    void BackClicked();

private:
    Preferences& preferences_ = Engine::Current().preferences;
    std::shared_ptr<UrlOpener> opener_;
    std::string googleFormAddress_;
};

}  // namespace zidu
