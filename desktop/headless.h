#pragma once
// `tumblekin --headless --script FILE`: the game started as the host starts it, on an offscreen
// software surface of 1024 x 768, played by a script in simulated time.
//
// Exit status: 0 when every command ran and every expectation held; 1 when one failed (the
// message, with its line number, goes to standard error); 2 when the script does not parse
// (nothing is run). JSON lines go to standard output.

#include "desktop/options.h"

namespace tumblekin::desktop {

int runHeadless(const Options& options);

}  // namespace tumblekin::desktop
