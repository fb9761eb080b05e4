#pragma once

#include <functional>

#include "screens/visit.h"
#include "support/harness/server_process.h"

namespace zidu::screens {

// What lives on our real server answers in real time: Qt's event loop runs between the frames
// until `done`.
void RunOnline(Visit& visit, const std::function<bool()>& done, const char* what);

// Points the client at `server`, launches it afresh and waits until its socket is open.
void SignIn(Visit& visit, Client& client, const ServerProcess& server);

}  // namespace zidu::screens
