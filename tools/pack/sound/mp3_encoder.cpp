/*
 * Encodes one or two channels of float samples into a complete MP3 held in a string. encode()
 * opens a LAME encoder, feeds it chunk by chunk, flushes it and last of all overwrites the first
 * frame with the finished tag; that order matters, as the tag describes the whole stream. Failures
 * are thrown as std::runtime_error, and the owning pointer closes the encoder on the way out.
 */
#include "mp3_encoder.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace tumblekin::sound {
namespace {

struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameDeleter>;

Lame openEncoder(int channels, int quality) {
    Lame lame(lame_init());
    if (!lame) {
        throw std::runtime_error("the MP3 encoder cannot start");
    }
    lame_set_in_samplerate(lame.get(), kRate);
    // Setting the output rate as well keeps LAME from choosing a lower one to suit the quality.
    lame_set_out_samplerate(lame.get(), kRate);
    lame_set_num_channels(lame.get(), channels);
    lame_set_mode(lame.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_q(lame.get(), quality);
    lame_set_quality(lame.get(), 2);
    lame_set_bWriteVbrTag(lame.get(), 1);
    // The settings take effect here, so they must all be made before this call.
    if (lame_init_params(lame.get()) < 0) {
        throw std::runtime_error("the MP3 encoder refuses its settings");
    }
    return lame;
}

std::string encode(const float* left, const float* right, std::size_t samples, int channels,
                   int quality) {
    Lame lame = openEncoder(channels, quality);
    std::string bytes;
    // LAME asks for room for 1.25 times the samples plus 7200 bytes in the worst case. Sized from
    // the whole wave this covers every chunk, and the 7200 alone are enough for the flush when the
    // wave is empty.
    std::vector<unsigned char> buffer(7200 + samples + samples / 4);
    constexpr std::size_t kChunk = 1 << 16;
    for (std::size_t at = 0; at < samples; at += kChunk) {
        const int count = static_cast<int>(std::min(kChunk, samples - at));
        // The count is per channel, and a null right channel goes with the mono setting. LAME may
        // return 0 while it gathers samples for a frame; nothing is appended then.
        const int written =
            lame_encode_buffer_ieee_float(lame.get(), left + at, right ? right + at : nullptr,
                                          count, buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) {
            throw std::runtime_error("the MP3 encoder failed");
        }
        bytes.append(reinterpret_cast<const char*>(buffer.data()),
                     static_cast<std::size_t>(written));
    }
    const int flushed =
        lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (flushed < 0) {
        throw std::runtime_error("the MP3 encoder failed at the end");
    }
    bytes.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(flushed));
    // The first frame was kept free for the tag that tells decoders what to trim.
    const std::size_t tag = lame_get_lametag_frame(lame.get(), buffer.data(), buffer.size());
    if (tag == 0 || tag > bytes.size()) {
        throw std::runtime_error("the MP3 encoder wrote no gapless tag");
    }
    // The tag is exactly as long as the frame it replaces, so the audio frames after it do not
    // move.
    bytes.replace(0, tag, reinterpret_cast<const char*>(buffer.data()), tag);
    return bytes;
}

}  // namespace

std::string encodeMp3(const Wave& mono, int quality) {
    return encode(mono.data(), nullptr, mono.size(), 1, quality);
}

// The left channel's and right channel's samples are read in step up to stereo.size(), so both
// must hold that many.
std::string encodeMp3(const Stereo& stereo, int quality) {
    return encode(stereo.left.data(), stereo.right.data(), stereo.size(), 2, quality);
}

}  // namespace tumblekin::sound
