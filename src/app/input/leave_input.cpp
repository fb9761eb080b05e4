#include "app/input/input_service.h"
#include "shell/components/analytics.h"
#include "shell/components/players.h"
#include "shell/components/room_messages.h"
#include "shell/zidu_view_service.h"

namespace zidu {

void InputService::OnClickLeaveGame() {
    Guard([&] {
        // Between two hands there are no player entities, and only the seat knows who sits there.
        const auto* self = game().Holder<Self>().Find<Player>();
        game().Create<RoomServerMessagePlayerLeaveGame>(
            self != nullptr ? self->userId
                            : ZiduViewService::instance().Table().spots.front()->userId);
        core().Create<ResignEvent>();
    });
}

}  // namespace zidu
