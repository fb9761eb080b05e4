// A hostile peer writes to the room of a master in the middle of a match. The input is lines of
// "key=value"; any other line lets a tenth of a second pass. Nothing may throw or log an error.
#include <QTemporaryDir>
#include <cstdlib>

#include "match/match_features.h"
#include "platform/ecs/generated_systems.h"
#include "rooms/room_server_service.h"
#include "rooms/seats/seating.h"
#include "shell/components/cards.h"
#include "shell/components/match.h"
#include "shell/components/players.h"

namespace zidu {
namespace {

// One table serves every input: the constructor wires the systems to the engine once, and Play
// seats a new match before it reads its script.
class Table {
public:
    Table() {
        Log::SetSink([](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                fmt::print(stderr, "{}\n", message);
                std::abort();
            }
        });
        for (const auto make :
             {RoomStateFeature, OwedStepFeature, EndGameFeature, DealCardFeature, ZiduFeature,
              TurnFeature, RoundFeature, SetCustomRoomPropertiesFeature}) {
            systems_.Add(make());
        }
        systems_.Add(ecs::CleanupSystems(worlds_.game.storage()));
        // The systems run from this subscription, so properties written on neighbouring lines
        // reach them together in the next Step.
        engine_.onUpdate.Subscribe(owner_, [this] {
            systems_.Execute();
            systems_.Cleanup();
        });
    }

    void Play(std::string_view script) {
        // An even length plays online and an odd one offline, so one more byte tries the same
        // script in the other mode.
        Seat(script.size() % 2 == 0);
        while (!script.empty()) {
            const std::string_view line = script.substr(0, script.find('\n'));
            // The last line may lack its line end, hence the clamp. An empty line still removes
            // one character, so the loop ends.
            script.remove_prefix(std::min(line.size() + 1, script.size()));
            // The first '=' splits the line: "a=b=c" writes "b=c" under "a".
            if (const size_t split = line.find('='); split != std::string_view::npos) {
                client_.SetRoomProperties(
                    {{std::string(line.substr(0, split)), std::string(line.substr(split + 1))}});
            } else {
                Step();
            }
        }
        // Lets the systems handle what the last lines wrote, even when no step followed them.
        for (int frame = 0; frame < 4; ++frame) {
            Step();
        }
    }

private:
    void Seat(bool online) {
        // Reactive systems are off while the old match is emptied, and on again before the new one
        // is filled.
        systems_.SetReactiveSystemsActive(false);
        worlds_.game.Reset();
        worlds_.core.Reset();
        systems_.SetReactiveSystemsActive(true);
        worlds_.core.SetFlag<OnlineGame>(online);
        worlds_.core.SetFlag<OfflineGame>(!online);
        // The client is offline in both modes; `online` decides the flags alone.
        client_.EnterOfflineMode();
        client_.CreateRoom("Table", {.properties = {{"1", "true"}}});

        for (int seat = 1; seat <= kSeatCount; ++seat) {
            worlds_.game.Create<Player>(seat, BotIdOf(seat)).SetFlag<Self>(seat == 1);
        }
        for (int id = 1; id <= kCardCount; ++id) {
            worlds_.game.Create<CardId>(id).Add<CardSymbol>(SuitOf(id));
        }
        // Raised last, when the room, the players and the cards are all there.
        worlds_.game.Raise<Start>();
    }

    void Step() { engine_.RunFrame(0.11s); }

    QTemporaryDir folder_;
    Engine engine_{
        {.dataFolder = folder_.path().toStdString(), .durability = Durability::Unsynced}};
    // Members are built in this order: the folder before the engine that takes its path, and the
    // scope before the worlds and clients, which are also gone before it ends.
    Engine::Scope scope_{engine_};
    Contexts worlds_;
    RoomClient client_;
    RoomServerService room_;
    Feature systems_;
    Owner owner_;
};

}  // namespace
}  // namespace zidu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static zidu::Table table;
    table.Play({reinterpret_cast<const char*>(data), size});
    return 0;
}
