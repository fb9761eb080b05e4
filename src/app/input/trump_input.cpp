/*
 * Stores the player's pick in the game context as a request.
 */
#include "app/input/input_service.h"
#include "shell/components/deal.h"

namespace zidu {

void InputService::SelectZidu(int zidu) {
    Guard([&] { game().Replace<RequestedZidu>(zidu); });
}

}  // namespace zidu
