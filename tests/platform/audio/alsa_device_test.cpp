/*
 * Opens real ALSA devices by name and counts the samples that the device's thread asks of its
 * source. The "null" device needs no sound card, so pacing, pausing and the failure to open can be
 * tested on a machine without one.
 */
#include "platform/audio/alsa_device.h"

#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <atomic>
#include <thread>

#include "support/harness/patience.h"

namespace zidu {
namespace {

using testing::HasSubstr;

// The name travels through the environment, so it must be set before the device is opened.
std::unique_ptr<SoundDevice> OpenNamed(const char* name, SoundDevice::Source source) {
    qputenv("ZIDU_AUDIO_DEVICE", name);
    const std::unique_ptr<void, void (*)(void*)> named(
        nullptr, [](void*) { qunsetenv("ZIDU_AUDIO_DEVICE"); });
    return OpenAlsaDevice(std::move(source));
}

// ALSA's "null" takes samples as fast as they come, and the device's thread still asks for them
// no faster than a card plays them; it ends with the device.
TEST(AlsaDeviceTest, ItAsksForSamplesAtACardsPace) {
    // The device's thread adds to this while the test reads it.
    std::atomic<size_t> asked = 0;
    const auto started = std::chrono::steady_clock::now();
    auto device =
        OpenNamed("null", [&](std::span<std::int16_t> samples) { asked += samples.size(); });
    for (const QDeadlineTimer limit(kPatience); asked < 2048 && !limit.hasExpired();) {
        std::this_thread::yield();
    }
    // Ends the thread before the clock is read, so no sample is counted that the measured time
    // does not cover.
    device.reset();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GE(asked, 2048);
    // A period ahead of the clock at most.
    EXPECT_LE(static_cast<double>(asked), (seconds + 0.05) * SoundDevice::kSampleRate);
}

TEST(AlsaDeviceTest, APausedDeviceAsksForNothing) {
    std::atomic<size_t> asked = 0;
    auto device =
        OpenNamed("null", [&](std::span<std::int16_t> samples) { asked += samples.size(); });
    device->SetPaused(true);
    // Gives a request already under way time to finish, so that the count taken next must stay
    // still.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const size_t before = asked;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(asked, before);
    device->SetPaused(false);
    for (const QDeadlineTimer limit(kPatience); asked == before && !limit.hasExpired();) {
        std::this_thread::yield();
    }
    EXPECT_GT(asked, before);
}

TEST(AlsaDeviceTest, ADeviceThatIsNotThereIsNamedInTheReason) {
    try {
        // Opening must throw; reaching the next statement is itself the failure.
        OpenNamed("no_such_card", [](std::span<std::int16_t>) {});
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("no_such_card"));
    }
}

}  // namespace
}  // namespace zidu
