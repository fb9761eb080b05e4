#pragma once

#include <string>

#include "shell/services/loading.h"

namespace zidu {

// Selects the language that the player chose, else the one that the game starts in.
class AsyncLoadLocalizationLang final : public BaseAsyncTask {
public:
    AsyncLoadLocalizationLang();
    Task LoadAction() override;

private:
    std::string startupLocale_;
};

// The loading shows for at least `time`, however quickly the tasks that do work are done.
class LoadingWait final : public BaseAsyncTask {
public:
    explicit LoadingWait(Seconds time) : time_(time) {}
    Task LoadAction() override;
    bool IsWait() const override { return true; }

private:
    Seconds time_;
};

}  // namespace zidu
