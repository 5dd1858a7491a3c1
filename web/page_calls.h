#pragma once
// The calls the game makes into its page: functions written in JavaScript
// (library_tumblekin.js) and linked into the game's WebAssembly. Texts are UTF-8.

extern "C" {

// ---- sound, through Web Audio (the browser decodes the files) ----
// Plays a file of the asset pack once or looping; a handle > 0 that is never reused, or 0 when
// the file is not in the pack or the browser has no Web Audio.
unsigned tumblekin_sound_play_effect(const char* path, int loop);
void tumblekin_sound_stop_effect(unsigned handle);
void tumblekin_sound_stop_all_effects();
void tumblekin_sound_set_effects_volume(float volume01);
void tumblekin_sound_play_music(const char* path, int loop);
void tumblekin_sound_pause_music();
void tumblekin_sound_resume_music();
void tumblekin_sound_set_music_volume(float volume01);

// ---- the page ----
// Offers a file of the memory file system as a download under `name`.
void tumblekin_page_offer_download(const char* path, const char* name);
// A modal message box with an OK button; the game does not wait for it.
void tumblekin_page_show_message(const char* title, const char* text);
// The back key reached the root of the game (the splash or title screen): when it came from
// the browser's own back gesture, the page lets the browser go back.
void tumblekin_page_back_at_root();
// The first frame is on the canvas: the loading bar goes.
void tumblekin_page_first_frame();
// The game cannot run (no WebGL context): the page says why.
void tumblekin_page_failed(const char* why);

// ---- the browser's local storage ----
// The text stored under `key`, in memory from malloc that the caller frees; null when none.
char* tumblekin_storage_get(const char* key);
void tumblekin_storage_set(const char* key, const char* text);
}
