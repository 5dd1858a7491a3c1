#pragma once
// The game's application object: the engine calls it when it has launched and when the host
// goes to the background or comes back.

namespace engine {

class Application {
  public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Starts the application: calls applicationDidFinishLaunching.
    bool run() { return applicationDidFinishLaunching(); }
};

}  // namespace engine
