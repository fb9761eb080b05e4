#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shell/components/update_check.h"
#include "shell/systems.h"

namespace zidu {

// These two serve both backends' update checks.

// Sets CurrentGameVersion from the build-info asset, once. A build whose number is not an integer
// is a broken build: it is logged and gets no version, and so no update check.
struct CreateCurrentGameVersionSystem : System {
    void Initialize();
};

// At every start the rules of the last run decide before the server can answer.
struct LoadLastRemoteGameVersionPrefsSystem : ReactiveSystem<Added<CurrentGameVersion>> {
    bool Filter(CoreEntity entity) { return entity.Has<CurrentGameVersion>(); }
    void Execute(CoreEntity build);
};

// When the title data holds rules: stores them as they came, even when they do not read, so the
// next start fails the same way until the server mends them; then decides with them.
void ApplyServerUpdateRules(const std::map<std::string, std::string>& titleData);

}  // namespace zidu
