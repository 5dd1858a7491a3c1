package com.orvanta.tumblekin;

/**
 * The host's sound class, recording what the game asks of it (a phone plays effects with
 * SoundPool and the music with MediaPlayer) and, as "cannotPlay", every file it is given that
 * a phone's decoder would refuse. The silent run of the test leaves this class out.
 */
public class TumblekinSound {
    private static int lastStream;

    public static int playEffect(String path, boolean loop) {
        HostCalls.record("TumblekinSound", "playEffect", fileName(path), String.valueOf(loop));
        checkPlayable(path);
        return ++lastStream;
    }

    public static void stopEffect(int stream) {
        HostCalls.record("TumblekinSound", "stopEffect", String.valueOf(stream));
    }

    public static void stopAllEffects() {
        HostCalls.record("TumblekinSound", "stopAllEffects");
    }

    public static void setEffectsVolume(float volume) {
        HostCalls.record("TumblekinSound", "setEffectsVolume", String.valueOf(volume));
    }

    public static void playBackgroundMusic(String path, boolean loop) {
        HostCalls.record("TumblekinSound", "playBackgroundMusic", fileName(path),
                String.valueOf(loop));
        checkPlayable(path);
    }

    public static void pauseBackgroundMusic() {
        HostCalls.record("TumblekinSound", "pauseBackgroundMusic");
    }

    public static void resumeBackgroundMusic() {
        HostCalls.record("TumblekinSound", "resumeBackgroundMusic");
    }

    public static void setBackgroundMusicVolume(float volume) {
        HostCalls.record("TumblekinSound", "setBackgroundMusicVolume", String.valueOf(volume));
    }

    private static void checkPlayable(String path) {
        String problem = PhoneSoundFile.problemWith(java.nio.file.Paths.get(path));
        if (problem != null) {
            HostCalls.record("TumblekinSound", "cannotPlay", fileName(path), problem);
        }
    }

    /** The file name of a path under the asset folder. */
    private static String fileName(String path) {
        return new java.io.File(path).getName();
    }
}
