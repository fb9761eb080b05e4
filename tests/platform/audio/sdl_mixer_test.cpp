/*
 * Runs SdlMixer on SDL's dummy driver, which needs no sound card, and checks it through the voice
 * counts of each group. A voice counts as playing until it ends or is stopped, and as audible only
 * while neither its bus nor the mixer silences it.
 */
#include "platform/audio/sdl_mixer.h"

#include "shell/services/audio.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

using namespace AudioService;
using Voices = SdlMixer::Voices;

// SDL reads the driver's name from the environment when audio starts, so it is set before the
// mixer is built.
SdlMixer MixerOn(const char* driver) {
    qputenv("SDL_AUDIODRIVER", driver);
    return SdlMixer(Assets());
}

TEST(SdlMixerTest, AMutedBusKeepsItsVoicesRunningAndStopEndsAWholeGroup) {
    SdlMixer mixer = MixerOn("dummy");
    mixer.SetBusMuted("Music", true);
    mixer.Play(mus_menu_Long);
    mixer.Play(Searching);
    mixer.Play(Searching);
    // An unknown name must be ignored and not disturb the groups already playing.
    mixer.Play("no such group");
    EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), (Voices{.playing = 1, .audible = 0}));
    EXPECT_EQ(mixer.VoicesOf(Searching), (Voices{.playing = 2, .audible = 2}));

    mixer.SetBusMuted("Music", false);
    // One call ends both voices of the group, and the music on the other bus plays on.
    mixer.Stop(Searching);
    EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), (Voices{.playing = 1, .audible = 1}));
    EXPECT_EQ(mixer.VoicesOf(Searching), Voices{});

    mixer.SetPaused(true);
    EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), (Voices{.playing = 1, .audible = 0}));
}

// A loop's samples go when it stops, and come back when it plays again.
TEST(SdlMixerTest, AStoppedLoopPlaysAgain) {
    SdlMixer mixer = MixerOn("dummy");
    // The second visit is the one that shows the samples can be loaded again after the first stop.
    for (int visit = 0; visit < 2; ++visit) {
        mixer.Play(mus_menu_Long);
        EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), (Voices{.playing = 1, .audible = 1}));
        mixer.Stop(mus_menu_Long);
        EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), Voices{});
    }
}

TEST(SdlMixerTest, EverySoundThatTheGameNamesHasAReadableClip) {
    std::vector names{mus_menu_Long, SwipeButton,  checkbox,  FastSwipe, Searching,
                      MatchFound,    Shuffle,      TimeLow,   TimeOut,   DealCard,
                      DragCard,      FastMoveCard, Applause,  FireWork1, FireWork2,
                      FireWork3,     SmallReward,  BigReward, Buy};
    names.insert(names.end(), allDragCards.begin(), allDragCards.end());
    names.insert(names.end(), allSwipeCards.begin(), allSwipeCards.end());

    SdlMixer mixer = MixerOn("dummy");
    mixer.SetPaused(true);  // or a short clip might end before it is counted
    for (const std::string_view name : names) {
        mixer.Play(name);
        EXPECT_EQ(mixer.VoicesOf(name).playing, 1) << name;
    }
}

TEST(SdlMixerTest, WithoutADeviceItIsSilentAndReportsNoError) {
    // No driver has this name, so the mixer gets no device. Each call must still be accepted, and
    // Play starts no voice.
    SdlMixer mixer = MixerOn("missing");
    mixer.Play(mus_menu_Long);
    mixer.SetBusMuted("Music", true);
    mixer.SetPaused(true);
    EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), Voices{});
}

}  // namespace
}  // namespace zidu
