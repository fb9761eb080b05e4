#pragma once

#include <string>

#include "protocol/messages.h"

// The secret that proves this device's user id, in a file that only its owner can read.
namespace zidu {

// Claims the id only before the server that issued it: any other could use the secret there.
wire::Hello HelloFor(const std::string& server, const std::string& userId);

void KeepIdentity(const std::string& server, const wire::Welcome& identity);

}  // namespace zidu
