#pragma once
// The static host methods the game calls, by name and JNI signature, as every host that is not
// the phone offers them (the desktop program, the page). A lookup under another signature fails,
// as it would on the real host.

#include "engine/services/host_calls.h"

namespace tumblekin::hostkit {

bool isKnownHostMethod(const engine::HostMethod& method);

}  // namespace tumblekin::hostkit
