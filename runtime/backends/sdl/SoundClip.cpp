/*
 * Converts sound into byte buffers in the playback device's format. ConvertSound pushes samples
 * through an SDL audio stream that changes rate, channels and sample type. LoadWav reads a WAV
 * file whole into memory, checks its size, rate, channels and length, and then converts it.
 * MakeBeep synthesizes a short sine tone and converts it the same way. Failures leave a reason in
 * `error` and return nullopt, except in MakeBeep, which gives an empty clip instead.
 */
#include "runtime/backends/sdl/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "language/Catalog.h"
#include "language/Fill.h"
#include "runtime/RegularFile.h"
#include "runtime/backends/sdl/SdlHandles.h"

namespace runtime::sdl {

namespace {

// Lets a unique_ptr free the buffer that SDL_LoadWAV_RW allocated, on every return path of
// LoadWav.
struct WavDeleter {
    void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

// Bytes in one sample frame, all channels together: 16-bit stereo gives 16 / 8 * 2 = 4, and zero
// channels give 0.
int FrameBytes(const SDL_AudioSpec& format) { return SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels; }

}  // namespace

std::optional<SoundClip> ConvertSound(const SDL_AudioSpec& from, std::span<const Uint8> samples,
                                      const SDL_AudioSpec& to, std::string& error) {
    const std::size_t fromFrame = static_cast<std::size_t>(FrameBytes(from));
    const std::size_t toFrame = static_cast<std::size_t>(FrameBytes(to));
    // A zero frame size or rate would divide by zero below, in the frame count and in the output
    // length.
    if (fromFrame == 0 || toFrame == 0 || from.freq <= 0 || to.freq <= 0) {
        error = language::Tr("unusable sample format");
        return std::nullopt;
    }
    // The stream takes whole sample frames only; a torn last frame is dropped.
    const std::size_t frames = samples.size() / fromFrame;
    // SDL_AudioStreamPut takes an int byte count, so the input must fit in 32 bits.
    if (frames * fromFrame > static_cast<std::size_t>(INT32_MAX)) {
        error = language::Tr("sound too long");
        return std::nullopt;
    }
    SdlPtr<SDL_AudioStream> stream(
        SDL_NewAudioStream(from.format, from.channels, from.freq, to.format, to.channels, to.freq));
    if (!stream) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // The resampler holds back the end of what it was given, and its flush
    // loses some of that; a tenth of a second of silence pushes the whole
    // sound through, and the result is cut to the sound's own length.
    const std::vector<Uint8> tail(from.freq != to.freq ? fromFrame * static_cast<std::size_t>(from.freq / 10) : 0,
                                  from.format == AUDIO_U8 ? Uint8{0x80} : Uint8{0});
    if ((frames > 0 && SDL_AudioStreamPut(stream.get(), samples.data(), static_cast<int>(frames * fromFrame)) != 0) ||
        (!tail.empty() && SDL_AudioStreamPut(stream.get(), tail.data(), static_cast<int>(tail.size())) != 0) ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Output frames for the input's length, rounded up: 1000 frames from 22050 Hz to 48000 Hz give
    // ceil(48,000,000 / 22050) = 2177. The 64-bit product keeps long sounds from overflowing.
    const auto wanted = (static_cast<unsigned long long>(frames) * static_cast<unsigned>(to.freq) +
                         static_cast<unsigned>(from.freq) - 1) / static_cast<unsigned>(from.freq);
    SoundClip clip;
    // Capped by what the stream holds, so the Get never asks for more than exists. It is also
    // capped by the sound's length, which drops the converted silence.
    clip.bytes.resize(std::min(static_cast<std::size_t>(wanted) * toFrame,
                               static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get()))));
    const int got = SDL_AudioStreamGet(stream.get(), clip.bytes.data(), static_cast<int>(clip.bytes.size()));
    if (got < 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // A partial last frame is cut, so the device receives only whole frames.
    clip.bytes.resize(static_cast<std::size_t>(got) / toFrame * toFrame);
    return clip;
}

std::optional<SoundClip> LoadWav(const std::filesystem::path& file, const SDL_AudioSpec& device, std::string& error) {
    const auto opened = RegularFile::Open(file.string(), error);
    if (!opened) {
        error = file.string() + ": " + error;
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is never loaded.
    if (opened->Size() > MaxWavFileBytes) {
        error = language::Fill(language::Tr("larger than %s MB"), std::to_string(MaxWavFileBytes / (1024 * 1024)));
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes =
        opened->ReadStart(static_cast<std::size_t>(opened->Size()));
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_AudioSpec stored{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // Closes `source` whatever happens.
    if (SDL_LoadWAV_RW(source, 1, &stored, &samples, &length) == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    const std::unique_ptr<Uint8, WavDeleter> owned(samples);
    if (stored.freq < MinWavRate || stored.freq > MaxWavRate) {
        error = language::Fill(language::Tr("a sample rate of %s Hz, not 8 to 96 kHz"), std::to_string(stored.freq));
        return std::nullopt;
    }
    if (stored.channels > MaxWavChannels) {
        error = language::Fill(language::Tr("%s channels, more than 2"), std::to_string(stored.channels));
        return std::nullopt;
    }
    const int frameBytes = FrameBytes(stored);
    // Seconds are bytes divided by bytes per second. At 44.1 kHz 16-bit stereo that is 176400
    // bytes a second, so more than 1,764,000 bytes is rejected.
    if (frameBytes > 0 && stored.freq > 0 &&
        static_cast<double>(length) / frameBytes / stored.freq > MaxWavSeconds) {
        error = language::Fill(language::Tr("longer than %s s"), std::to_string(static_cast<int>(MaxWavSeconds)));
        return std::nullopt;
    }
    // ConvertSound writes into the clip's own buffer, so `owned` can free the WAV samples on
    // return.
    return ConvertSound(stored, {samples, length}, device, error);
}

SoundClip MakeBeep(const SDL_AudioSpec& device) {
    constexpr double Seconds = 0.15, FadeSeconds = 0.02, Pitch = 880.0, Loudness = 0.2;
    // A device without a rate falls back to 48000 Hz, which gives 7200 samples and a 960-sample
    // fade at each end.
    const int rate = device.freq > 0 ? device.freq : 48000;
    const int count = static_cast<int>(rate * Seconds);
    const int fade = static_cast<int>(rate * FadeSeconds);

    std::vector<float> wave(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Raised-cosine edges: the level starts and ends at zero with no corner.
        const int edge = std::min(i, count - 1 - i);
        const double envelope = edge >= fade ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * edge / fade);
        wave[static_cast<std::size_t>(i)] =
            static_cast<float>(Loudness * envelope * std::sin(2 * std::numbers::pi * Pitch * i / rate));
    }

    SDL_AudioSpec mono{};
    mono.freq = rate;
    mono.format = AUDIO_F32SYS;
    mono.channels = 1;
    std::string ignored;
    const auto bytes = std::as_bytes(std::span(wave));
    auto clip = ConvertSound(mono, {reinterpret_cast<const Uint8*>(bytes.data()), bytes.size()}, device, ignored);
    return clip ? std::move(*clip) : SoundClip{};
}

}  // namespace runtime::sdl
