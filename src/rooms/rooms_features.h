#pragma once

#include "shell/systems.h"

namespace zidu {}  // namespace zidu
