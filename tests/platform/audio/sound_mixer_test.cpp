/*
 * Checks SoundMixer sample by sample, with a device that never asks for anything, so that playback
 * advances only when a test calls Mix. Play and Stop change the voices, Mix moves them forward and
 * fills the buffer, and VoicesOf tells what is left. The expected sound is worked out from the
 * same clip files that the mixer reads.
 */
#include "platform/audio/sound_mixer.h"

#include "platform/audio/wav.h"
#include "shell/services/audio.h"
#include "support/engine_test.h"

namespace zidu {
namespace {

using namespace AudioService;
using Voices = SoundMixer::Voices;
using Samples = std::vector<std::int16_t>;

// A device whose time passes only as the test mixes.
class HeldDevice final : public SoundDevice {
public:
    // Nothing runs on its own here, so there is nothing to pause; the mixer's own paused state is
    // what the tests look at.
    void SetPaused(bool) override {}
};

// The source is dropped because the tests call Mix themselves, in place of a device's thread.
SoundMixer HeldMixer() {
    return SoundMixer(Assets(), [](SoundDevice::Source) { return std::make_unique<HeldDevice>(); });
}

// Also serves as the clock: every voice moves on by count samples, even when the caller ignores
// the result.
Samples Mixed(SoundMixer& mixer, size_t count) {
    Samples samples(count, 1);  // the mixer's to overwrite
    mixer.Mix(samples);
    return samples;
}

// Read at the device's rate, so the clip's size is the number of samples that the mixer needs to
// play it once.
Samples ClipOf(std::string_view name) {
    return ReadWav(Assets().Read(fmt::format("sounds/{}.wav", name)).value(),
                   SoundDevice::kSampleRate);
}

TEST(SoundMixerTest, AMutedBusKeepsItsVoicesRunningAndStopEndsAWholeGroup) {
    SoundMixer mixer = HeldMixer();
    mixer.SetBusMuted("Music", true);
    mixer.Play(mus_menu_Long);
    mixer.Play(Searching);
    mixer.Play(Searching);
    mixer.Play("no such group");
    EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), (Voices{.playing = 1, .audible = 0}));
    EXPECT_EQ(mixer.VoicesOf(Searching), (Voices{.playing = 2, .audible = 2}));

    mixer.SetBusMuted("Music", false);
    mixer.Stop(Searching);
    EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), (Voices{.playing = 1, .audible = 1}));
    EXPECT_EQ(mixer.VoicesOf(Searching), Voices{});

    mixer.SetPaused(true);
    EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), (Voices{.playing = 1, .audible = 0}));
}

// Each voice is its clip at its group's volume, 0.3 of full for the deal, until the clip ends;
// a muted one is mixed as silence.
TEST(SoundMixerTest, TheDeviceHearsEachVoiceAtItsVolumeUntilItsClipEnds) {
    SoundMixer mixer = HeldMixer();
    const Samples clip = ClipOf("deal_card_1");
    mixer.Play(DealCard);
    // The 100 samples past the clip's end must come out as silence.
    Samples expected(clip.size() + 100, 0);
    for (size_t at = 0; at < clip.size(); ++at) {
        // 0.3 of 128 is 38.4, cut to 38. A sample of 1000 is then heard as 1000 * 38 / 128 = 296.
        expected[at] = static_cast<std::int16_t>(clip[at] * 38 / 128);
    }
    EXPECT_EQ(Mixed(mixer, expected.size()), expected);
    EXPECT_EQ(mixer.VoicesOf(DealCard), Voices{});

    mixer.SetBusMuted("SFX", true);
    mixer.Play(DealCard);
    EXPECT_EQ(Mixed(mixer, 100), Samples(100, 0));
    // The muted voice is silent but not over, as 100 samples do not reach the end of the clip.
    EXPECT_EQ(mixer.VoicesOf(DealCard).playing, 1);
}

// The search plays once and then repeats six times; the menu's music never ends.
TEST(SoundMixerTest, AVoiceRepeatsAsItsGroupSays) {
    SoundMixer mixer = HeldMixer();
    const size_t length = ClipOf("searching").size();
    mixer.Play(Searching);
    mixer.Play(mus_menu_Long);
    // One play and six repeats make seven lengths; stopping one sample short shows that the voice
    // lasts to the very end, and the next sample ends it.
    Mixed(mixer, 7 * length - 1);
    EXPECT_EQ(mixer.VoicesOf(Searching).playing, 1);
    Mixed(mixer, 1);
    EXPECT_EQ(mixer.VoicesOf(Searching), Voices{});
    // The music has now been mixed for more than its whole length, so it must have started over.
    Mixed(mixer, ClipOf("menu_music").size());
    EXPECT_EQ(mixer.VoicesOf(mus_menu_Long).playing, 1);
}

// A loop's samples go when it stops, and come back when it plays again.
TEST(SoundMixerTest, AStoppedLoopPlaysAgain) {
    SoundMixer mixer = HeldMixer();
    for (int visit = 0; visit < 2; ++visit) {
        mixer.Play(mus_menu_Long);
        EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), (Voices{.playing = 1, .audible = 1}));
        // Counts alone would not show that the samples are back, so some of the mixed sound must
        // differ from silence.
        EXPECT_NE(Mixed(mixer, 24'000), Samples(24'000, 0));
        mixer.Stop(mus_menu_Long);
        EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), Voices{});
    }
}

TEST(SoundMixerTest, EverySoundThatTheGameNamesHasAReadableClip) {
    std::vector names{mus_menu_Long, SwipeButton,  checkbox,  FastSwipe, Searching,
                      MatchFound,    Shuffle,      TimeLow,   TimeOut,   DealCard,
                      DragCard,      FastMoveCard, Applause,  FireWork1, FireWork2,
                      FireWork3,     SmallReward,  BigReward, Buy};
    names.insert(names.end(), allDragCards.begin(), allDragCards.end());
    names.insert(names.end(), allSwipeCards.begin(), allSwipeCards.end());

    // No pause is needed before counting: without a call to Mix, even the shortest clip cannot
    // end.
    SoundMixer mixer = HeldMixer();
    for (const std::string_view name : names) {
        mixer.Play(name);
        EXPECT_EQ(mixer.VoicesOf(name).playing, 1) << name;
    }
}

TEST(SoundMixerTest, WithoutADeviceItIsSilentAndReportsNoError) {
    // The opener throws as it would without a card; the constructor must absorb that, and Play
    // then starts no voice.
    SoundMixer mixer(Assets(), [](SoundDevice::Source) -> std::unique_ptr<SoundDevice> {
        throw std::runtime_error("no card");
    });
    mixer.Play(mus_menu_Long);
    mixer.SetBusMuted("Music", true);
    mixer.SetPaused(true);
    EXPECT_EQ(mixer.VoicesOf(mus_menu_Long), Voices{});
}

}  // namespace
}  // namespace zidu
