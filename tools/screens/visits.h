#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "screens/visit.h"

namespace zidu::screens {

struct VisitKind {
    std::string name;
    std::vector<std::string> screens;  // in the order of the visit
    std::function<void(Visit&)> run;
};

std::span<const VisitKind> Visits();

}  // namespace zidu::screens
