#include "web/page_process.h"

#include <cstdio>

namespace tumblekin::web {

PageProcess& page() {
    // Never destroyed: the tab takes the page's memory with it when it closes.
    static PageProcess* const thePage = new PageProcess;
    return *thePage;
}

engine::Engine* engineFor(const char* entry) {
    engine::Engine* e = page().engine.get();
    if (e == nullptr)
        std::printf("tumblekin: %s before the game started; skipped\n", entry);
    return e;
}

}  // namespace tumblekin::web
