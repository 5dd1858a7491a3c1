#pragma once
// `tumblekin --monkey EVENTS [--seed N] [--out DIR] [--scenes FILE | --expect-scenes FILE]`: a
// seeded random player, as a child plays, on the headless game. Each event is a few script commands: taps
// (mostly on the buttons and pictures on the screen, some anywhere, some hammered), drags and
// two-finger touches, waits, the back key, the host's callbacks with good and bad texts, pause
// and resume, a new surface, game variables at their extremes, and now and then a screenshot
// so the drawing code runs too.
//
// Every command is written to DIR/monkey-<seed>.tks before it runs, so on a crash, a sanitizer
// report, a frame that throws, or SIGTERM or Ctrl-C (which stop it at once) the monkey prints the
// seed, the event number and that script, which replays the same run:
// tumblekin --headless --seed N --script DIR/monkey-<seed>.tks.
//
// At the end it prints the scenes reached and the game's layers laid over them (events spent
// in each) and writes their names to DIR/reached-<seed>.txt. With --scenes FILE (names one a
// line, '#' comments) it also says how many of those it reached and which it never did: a short
// run cannot reach them all. With --expect-scenes FILE, one never reached fails the run (it
// points at a broken path). Exit status: 0, or 1 when the run failed (a crash or a sanitizer
// report ends it with their own status) or missed an expected scene.

#include "desktop/options.h"

namespace tumblekin::desktop {

int runMonkey(const Options& options);

}  // namespace tumblekin::desktop
