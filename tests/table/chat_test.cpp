/*
 * Exercises the chat picker alone at an offline table, then phrases and emotes between three
 * clients on a virtual network. A message travels from the picker, or straight from RoomClient, to
 * the other clients, and each of them shows it in a bubble at the sender's seat as seen from its
 * own side. ChatViewShow marks the open picker and ChatOrEmoteShowing the player's own running
 * bubble. Bubbles are given three seconds to go before the next step relies on their absence.
 */
#include "shell/components/chat.h"

#include "economy/catalog/catalog_items.h"
#include "platform/rooms/room_client.h"
#include "platform/ui/localization.h"
#include "shell/components/decks.h"
#include "shell/components/profile.h"
#include "support/harness/virtual_network.h"
#include "support/match_flow_test.h"
#include "table/chat/chat_service.h"
#include "table/table_test.h"

namespace zidu {
namespace {

using namespace RoomServerEventKeys;

// What the bubble in that screen slot holds; empty while there is none.
std::string Said(Client& client, int slot) {
    const QString name = QStringLiteral("Chat%1").arg(slot);
    if (!client.Shows(name + ".bubble")) {
        return {};
    }
    const QQuickItem& view = client.Item(name);
    // Phrase and emote are joined, so a bubble that wrongly held both would equal neither expected
    // text.
    return (view.property("phrase").toString() + view.property("emote").toString()).toStdString();
}

CoreEntity Grant(Simulation& simulation, const std::string& key) {
    EconomyServices::InventoryService().GrantItem(key);
    // The grant has to be worked through before the catalog entity is looked up and used.
    simulation.Step(2);
    return CatalogEntity(key);
}

class ChatPickerTest : public TableTest {};

TEST_F(ChatPickerTest, ASlotSendsItsContentAndThePickerWaitsForTheBubble) {
    player.Launch();
    for (const std::string key : {"emote7", "emote22", "emote30"}) {
        core().Replace<SelectEmoteInShop>(KeyOf(Grant(simulation, key)));
    }
    core().Replace<SelectChatInShop>(KeyOf(Grant(simulation, "chat127")));
    SitDownToFirstTurn();
    player.Tap("Table.chat");
    player.Tap("ChatPicker.emote7");
    Screenshot("chat_picker_en");
    // The bubble of the first emote is still up, so this tap must not replace it.
    player.Tap("ChatPicker.emote3");
    EXPECT_EQ(Said(player, 1), "emotes/emote7");
    Screenshot("chat_own_emote");
    // The picker may not open either until the bubble is gone.
    player.Tap("Table.chat");
    EXPECT_FALSE(player.Shows("ChatPicker"));

    simulation.Wait(3s);
    EXPECT_EQ(Said(player, 1), "");
    Localization::instance().Select("fa");
    player.Tap("Table.chat");
    Screenshot("chat_picker_fa");
    player.Tap("ChatPicker.phrase4");
    EXPECT_EQ(Said(player, 1), "chat.chat127");
    Screenshot("chat_own_phrase");
}

TEST_F(ChatPickerTest, HoweverThePickerClosesTheCardsAreFreeAgain) {
    SitDownToFirstTurn();
    // Going back to the main menu stands last, because the other two ways need the table to
    // remain.
    const std::function<void()> ways[] = {
        [&] { player.Tap("Table.chat"); },
        [&] { player.PressBack(); },
        [&] { core().Create<BackToMainMenu>(); },
    };
    for (const auto& close : ways) {
        player.Tap("Table.chat");
        ASSERT_TRUE(player.Shows("ChatPicker") && core().Has<ChatViewShow>());
        close();
        simulation.Wait(0.5s);
        // The back key must be used up by the picker; if it also reached the table, the question
        // about leaving would open.
        EXPECT_FALSE(player.Shows("ChatPicker") || player.Shows("LeaveGame"));
        EXPECT_FALSE(core().Has<ChatViewShow>());
    }
}

TEST_F(ChatPickerTest, NeitherABrokenEmoteNorLeavingMidBubbleSilencesThePlayer) {
    // A clip without a size cannot be drawn. The showing mark must still end after it, or the
    // phrase below could never be sent.
    player.OverrideAsset("clips/emotes/emote1.json", R"({"size": [0, 0]})");
    SitDownToFirstTurn();
    player.Tap("Table.chat");
    player.Tap("ChatPicker.emote0");
    ASSERT_TRUE(core().Has<ChatOrEmoteShowing>());
    simulation.Wait(3s);

    player.Tap("Table.chat");
    player.Tap("ChatPicker.phrase0");
    ASSERT_EQ(Said(player, 1), "chat.chat77");
    core().Create<BackToMainMenu>();
    // The bubble's time runs out after the table was left, and the mark must be gone by then all
    // the same.
    simulation.Wait(3s);
    EXPECT_FALSE(core().Has<ChatOrEmoteShowing>());
    EXPECT_GT(TakeLogged("a clip has no size"), 0);
}

TEST_F(ChatPickerTest, ItDoesNotOpenWhileACardIsDragged) {
    SitDownToFirstTurn();
    // Raised by hand, so the test needs no finger held down while another taps.
    game().Raise<CardDragged>();
    player.Tap("Table.chat");
    EXPECT_FALSE(core().Has<ChatViewShow>());
}

// `player` has the partner in screen slot 3 and the rival in slot 2.
class OnlineChatTest : public MatchFlowTest {
protected:
    void SetUp() override {
        for (Client* client : {&player, &partner, &rival}) {
            // Each client joins the shared network before it launches, so that its start already
            // runs against it.
            network.Plug(*client);
            client->Launch();
        }
    }

    void SitDown() {
        for (Client* client : {&player, &partner, &rival}) {
            // Each client has its own Self before the next one starts, which keeps the joining
            // order fixed.
            ScriptedPerson guest(simulation, *client);
            guest.Choose(kOnlineMap);
            guest.PlayUntil([&] { return client->contexts().game.Has<Self>(); });
        }
        ASSERT_TRUE(simulation.RunUntil([&] { return game().Has<Turn>(); }, 2min));
        simulation.Wait(3s);
    }

    // Goes around the sender's picker, so any code and payload can be sent, and the sender's own
    // showing mark is not raised.
    void Raise(Client& sender, int code, const std::string& payload) {
        const Engine::Scope scope(sender.engine());
        RoomClient::instance().RaiseEvent(code, payload);
    }

    VirtualNetwork network{simulation};
    Client& partner = simulation.AddClient();
    Client& rival = simulation.AddClient();
};

TEST_F(OnlineChatTest, APhraseShowsAtItsSendersSeatInEachReadersLanguage) {
    Localization::instance(partner.engine()).Select("fa");
    SitDown();
    partner.Tap("Table.chat");
    partner.Tap("ChatPicker.phrase0");
    EXPECT_TRUE(partner.ShowsText("موفق باشید!"));
    EXPECT_TRUE(player.ShowsText("Good luck!"));
    EXPECT_EQ(Said(player, 3), "chat.chat77");
    // Slots count from the reader's own seat. The rival sits next after the player and the partner
    // two after, so the rival sees the partner in slot 2 and the partner sees the rival in slot 4.
    EXPECT_EQ(Said(rival, 2), "chat.chat77");
    EXPECT_EQ(Said(player, 1) + Said(player, 2) + Said(player, 4), "");

    Raise(rival, SendEmote, "emotes/emote9");
    simulation.Wait(0.5s);
    Screenshot("chat_online");
    EXPECT_EQ(Said(player, 2), "emotes/emote9");
    EXPECT_EQ(Said(partner, 4), "") << "dropped while the own bubble shows";
}

TEST_F(OnlineChatTest, EquippedItemsShowOnTheOtherScreens) {
    // Equipping acts on the current client, so the partner is made current for it and the player
    // again before the checks.
    partner.MakeCurrent();
    EquipAlone(Grant(simulation, "avatar_3"), "Avatar");
    EquipAlone(Grant(simulation, "frame_2"), "Frame");
    EquipAlone(Grant(simulation, "backCard_9"), "BackCard");
    player.MakeCurrent();
    SitDown();
    // SpotAt counts from 0 and Said from 1: spot 2 is screen slot 3, the partner.
    EXPECT_EQ(SpotAt(2).inGameAvatar(), "items/avatar_3");
    EXPECT_EQ(SpotAt(2).inGameFrame(), "items/frame_2");
    EXPECT_EQ(SpotAt(2).bakCard, "backCard_9");
}

TEST_F(OnlineChatTest, HostilePayloadsAndNamesBreakNothing) {
    // Markup, an emoji, line breaks, a text direction override, a placeholder and great length in
    // one name, set before the others meet it at the table.
    partner.contexts().core.Replace<NickName>("<h1>😀</h1>\n\u202e\t%1\n\n" +
                                              std::string(300, 'W'));
    SitDown();
    EXPECT_TRUE(SpotAt(2).inGameNickname().startsWith("<h1>"));
    // The payload with a zero byte is given its length, 12, because a plain literal would end at
    // that byte and arrive as an ordinary phrase.
    const std::string payloads[] = {"",
                                    "../config/ZiduConfig",
                                    "emotes/../emotes/emote2",
                                    "maps.play",
                                    "<img src='file:///x'>",
                                    std::string("chat.chat5\0x", 12),
                                    std::string(900, 'x')};
    for (const std::string& payload : payloads) {
        Raise(partner, SendChat, payload);
        Raise(rival, SendEmote, payload);
        simulation.Wait(0.2s);
        // Content that is not accepted is shown as the default, and a new message replaces the
        // sender's bubble that is still up from the round before.
        EXPECT_EQ(Said(player, 3), ChatService::defaultChat) << payload;
        EXPECT_EQ(Said(player, 2), ChatService::defaultEmote) << payload;
    }
    Raise(partner, SendEmote, "emotes/emote33");
    Raise(rival, SendChat, "chat.chat127");
    simulation.Wait(0.5s);
    Screenshot("chat_hostile");

    simulation.Wait(3s);
    // An event with a code next to SendChat must show nothing, even with a valid phrase in it. The
    // earlier bubbles have to be gone first.
    Raise(partner, SendChat + 1, "chat.chat5");
    simulation.Wait(0.2s);
    EXPECT_EQ(Said(player, 3), "");
    EXPECT_FALSE(partner.contexts().core.Has<ChatOrEmoteShowing>());
}

}  // namespace
}  // namespace zidu
