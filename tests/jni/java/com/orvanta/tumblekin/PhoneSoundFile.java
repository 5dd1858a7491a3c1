package com.orvanta.tumblekin;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * What a phone's media extractor asks of a sound file before its decoder plays it, whatever the
 * file's name: MPEG-1 Layer III frames from the first byte (several in a row, as its sniffer
 * reads them), and the encoder's tag in the first frame, from which it learns the delay and
 * padding to cut so that a loop stays a loop.
 */
final class PhoneSoundFile {
    private static final int[] BITRATES = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224,
        256, 320};
    private static final int[] RATES = {44100, 48000, 32000};
    private static final int FRAMES_SNIFFED = 4;

    private PhoneSoundFile() {}

    /** Why a phone could not play the file, or null when it could. */
    static String problemWith(Path file) {
        byte[] bytes;
        try {
            bytes = Files.readAllBytes(file);
        } catch (IOException e) {
            return "cannot be read: " + e.getMessage();
        }
        int at = 0;
        int firstHeader = -1;
        for (int frame = 0; frame < FRAMES_SNIFFED; frame++) {
            if (at + 4 > bytes.length) {
                return frame == 0 ? "is empty" : null; // a file shorter than the sniff
            }
            int header = ((bytes[at] & 0xff) << 24) | ((bytes[at + 1] & 0xff) << 16)
                    | ((bytes[at + 2] & 0xff) << 8) | (bytes[at + 3] & 0xff);
            int length = frameLength(header);
            if (length <= 0) {
                return "has no MPEG-1 Layer III frame at byte " + at;
            }
            // Version, layer, sample rate and channels stay the same from frame to frame.
            if (firstHeader != -1 && (header & 0xfffe0cc0) != (firstHeader & 0xfffe0cc0)) {
                return "changes its stream at byte " + at;
            }
            firstHeader = firstHeader == -1 ? header : firstHeader;
            at += length;
        }
        boolean mono = ((firstHeader >> 6) & 3) == 3;
        int tag = 4 + (mono ? 17 : 32);
        String name = new String(bytes, tag, 4, java.nio.charset.StandardCharsets.US_ASCII);
        if (!name.equals("Xing") && !name.equals("Info")) {
            return "has no encoder tag in its first frame";
        }
        return null;
    }

    /** The bytes of the MPEG-1 Layer III frame with this header, or 0 when it is none. */
    private static int frameLength(int header) {
        boolean sync = (header >>> 21) == 0x7ff;
        boolean mpeg1 = ((header >> 19) & 3) == 3;
        boolean layer3 = ((header >> 17) & 3) == 1;
        int bitrate = (header >> 12) & 0xf;
        int rate = (header >> 10) & 3;
        if (!sync || !mpeg1 || !layer3 || bitrate == 0 || bitrate == 15 || rate == 3) {
            return 0;
        }
        int padding = (header >> 9) & 1;
        return 144 * BITRATES[bitrate] * 1000 / RATES[rate] + padding;
    }
}
