#pragma once

#include <string>

#include "shell/component.h"

namespace zidu {

// The view last shown, from one frame after the show. A hide does not change it.
struct UiVisibleView : UiComponent<Unique, AnyAdded> {
    std::string viewCategory;
    std::string viewName;
};
struct UiHideView : UiComponent<Unique, AnyAdded> {
    std::string viewCategory;
    std::string viewName;
};
struct UiButtonClicked : UiComponent<Unique, AnyAdded> {
    std::string value;
};

}  // namespace zidu
