#pragma once
// The page's command line, which page.js makes from the browser and the page's address: the
// launch options every host shares (hostkit/launch_options.h), the language being the browser's,
// the seed ?seed=N (default: a new one every visit), the tracking id the page's
// data-tracking-id, the bench ?bench=N and ?frames=F, and the scale of the pictures page.js
// loaded for the screen (?scale=1|2 forces either).

#include <string>
#include <vector>

#include "hostkit/launch_options.h"

namespace tumblekin::web {

struct PageOptions : hostkit::LaunchOptions {
    std::vector<std::string> ignored;  // what was not understood, for one log line each
};

// An address edited by hand must not stop the page: what it cannot read is named and left.
PageOptions parsePageOptions(const std::vector<std::string>& args);

}  // namespace tumblekin::web
