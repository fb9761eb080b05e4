#pragma once

// The one codec of the backend's calls, from their declarations in contract.h: each call's
// request and answer as JSON text (json_writing.h) and back (json_reading.h), the bounds that both
// ends check (bounds.h), and the call's path and query (target.h).

#include "protocol/backend/bounds.h"
#include "protocol/backend/json_reading.h"
#include "protocol/backend/json_writing.h"
#include "protocol/backend/target.h"
