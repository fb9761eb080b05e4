#include "platform/audio/alsa_device.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/log.h"

namespace zidu {
namespace {

using Clock = std::chrono::steady_clock;

// What is mixed at a time, and how far ahead of the card the samples may be: one buffer of 512
// samples being filled while two play, about 43 ms.
constexpr snd_pcm_uframes_t kPeriodSamples = 512;
constexpr unsigned kLatencyMicroseconds = 2 * kPeriodSamples * 1'000'000 / SoundDevice::kSampleRate;
// How long a write waits for the card before it looks whether the device is closing.
constexpr int kWaitMilliseconds = 100;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

class AlsaDevice final : public SoundDevice {
public:
    AlsaDevice(snd_pcm_t* pcm, Source source)
        : pcm_(pcm),
          source_(std::move(source)),
          paced_(snd_pcm_type(pcm) == SND_PCM_TYPE_NULL),
          thread_([this] { Run(); }) {}

    ~AlsaDevice() override {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
        snd_pcm_close(pcm_);
    }

    void SetPaused(bool paused) override {
        {
            const std::scoped_lock lock(mutex_);
            paused_ = paused;
        }
        wake_.notify_one();
    }

private:
    void Run() {
        std::vector<std::int16_t> samples(kPeriodSamples);
        while (AwaitPlaying()) {
            source_(samples);
            if (!Write(samples)) {
                return;
            }
        }
    }

    // Waits out a pause with the card stopped; false once the device is closing.
    bool AwaitPlaying() {
        std::unique_lock lock(mutex_);
        if (paused_ && !stopping_) {
            snd_pcm_drop(pcm_);
            wake_.wait(lock, [this] { return !paused_ || stopping_; });
            snd_pcm_prepare(pcm_);
            Restart();
        }
        return !stopping_;
    }

    // Waits while the card is a buffer ahead, and gives up once the device is closing, however
    // stuck the card. False when the card has gone and cannot come back.
    bool Write(std::span<const std::int16_t> samples) {
        for (size_t written = 0; written < samples.size() && !stopping_;) {
            snd_pcm_sframes_t result =
                snd_pcm_writei(pcm_, samples.data() + written, samples.size() - written);
            if (result == -EAGAIN) {
                result = std::min(snd_pcm_wait(pcm_, kWaitMilliseconds), 0);
            }
            if (result >= 0) {
                written += static_cast<size_t>(result);
            } else if (const int error = snd_pcm_recover(pcm_, static_cast<int>(result), 1);
                       error < 0) {
                Log::Info("The sound stops: {}", snd_strerror(error));
                return false;
            } else {
                Restart();  // after an underrun, from now
            }
        }
        if (paced_) {
            sent_ += static_cast<std::int64_t>(samples.size());
            std::this_thread::sleep_until(
                started_ + std::chrono::microseconds(sent_ * 1'000'000 / kSampleRate));
        }
        return true;
    }

    void Restart() {
        started_ = Clock::now();
        sent_ = 0;
    }

    snd_pcm_t* pcm_;
    Source source_;
    // ALSA's "null" takes samples as fast as they come: it is held to a card's pace, or this thread
    // would spin and every voice would end at once.
    bool paced_;
    Clock::time_point started_ = Clock::now();
    std::int64_t sent_ = 0;  // samples, since started_
    std::mutex mutex_;
    std::condition_variable wake_;
    bool paused_ = false;
    std::atomic<bool> stopping_ = false;  // written under mutex_, for wake_
    std::thread thread_;                  // last, so that it starts with all the rest set
};

}  // namespace

std::unique_ptr<SoundDevice> OpenAlsaDevice(SoundDevice::Source source) {
    // Without a sound card ALSA prints a screenful; the reason thrown says all there is to know.
    snd_lib_error_set_handler(IgnoreAlsaError);
    const char* named = std::getenv("ZIDU_AUDIO_DEVICE");
    const char* name = named != nullptr && *named != '\0' ? named : "default";
    snd_pcm_t* pcm = nullptr;
    // Not blocking, or a card that another program holds would hold the game until it is let go.
    int error = snd_pcm_open(&pcm, name, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (error == 0) {
        error = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                                   SoundDevice::kSampleRate, 1, kLatencyMicroseconds);
    }
    if (error < 0) {
        if (pcm != nullptr) {
            snd_pcm_close(pcm);
        }
        throw std::runtime_error(
            fmt::format("\"{}\" cannot be opened: {}", name, snd_strerror(error)));
    }
    return std::make_unique<AlsaDevice>(pcm, std::move(source));
}

}  // namespace zidu
