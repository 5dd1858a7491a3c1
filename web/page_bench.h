#pragma once
// `?bench=N&frames=F`: the desktop's sprite bench (`tumblekin --bench N --frames F`) in the
// page. After the warm-up frames it times F frames, each on its own animation frame: one step,
// the drawing, and the wait until the browser has rasterised it (a one-pixel read-back), and
// prints "bench N=<N> webgl: <ms> ms/frame" to the console, after a line with the GL renderer's
// name and the part of that time the step and the GL calls themselves took.

#include "web/page_options.h"

namespace tumblekin::web {

int runPageBench(const PageOptions& options);

}  // namespace tumblekin::web
