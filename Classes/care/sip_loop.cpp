/*
 * Starts one looping sound per arming and keeps the handle playEffect returns, so that leaving can
 * stop just this sound.
 */
#include "Classes/care/sip_loop.h"

#include "engine/engine.h"

namespace tumblekin {

void SipLoop::start() {
    if (pending_ != 1)
        return;
    id_ = engine::sound().playEffect(kSound, true);
    pending_ = 0;
    playing_ = true;
}

void SipLoop::stopIfPlaying() {
    if (!playing_)
        return;
    engine::sound().stopEffect(id_);
    playing_ = false;
}

}  // namespace tumblekin
