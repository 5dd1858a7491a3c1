/*
 * Walks the chunks of a WAV held in memory, remembers the format when it passes it and returns at
 * the first data chunk, mixed down to mono. Chunks of other kinds are skipped.
 */
#include "wav_reader.h"

#include <cstdint>

namespace tumblekin::sound {
namespace {

// The caller makes sure that the bytes from at to at + size exist.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        // Without the unsigned cast, a byte from 0x80 up could be sign-extended and spoil the
        // higher bits.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

std::optional<Recording> readWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    int channels = 0, rate = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Subtracting from the total, which is at least body, avoids an overflow in body + size.
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            if (littleEndian(bytes, body, 2) != 1) {
                return std::nullopt;  // not plain PCM
            }
            channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            rate = static_cast<int>(littleEndian(bytes, body + 4, 4));
            bits = static_cast<int>(littleEndian(bytes, body + 14, 2));
        } else if (id == "data") {
            // Also refuses data that comes before its format, as bits is then still 0.
            if (bits != 16 || channels < 1 || rate <= 0) {
                return std::nullopt;
            }
            const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
            Recording recording{Wave(frames), rate};
            for (std::size_t frame = 0; frame < frames; ++frame) {
                double sum = 0;
                for (int c = 0; c < channels; ++c) {
                    // The cast restores the sign: 0xFFFF becomes -1.
                    const auto value = static_cast<std::int16_t>(littleEndian(
                        bytes, body + 2 * (frame * static_cast<std::size_t>(channels) + c), 2));
                    sum += value / 32768.0;
                }
                recording.samples[frame] = static_cast<float>(sum / channels);
            }
            return recording;
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6.
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

}  // namespace tumblekin::sound
