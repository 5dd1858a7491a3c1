/*
 * Plays a random entry of kCheers, the remainder keeping the index in range.
 */
#include "Classes/widgets/cheers.h"

#include <iterator>

#include "engine/engine.h"

namespace tumblekin {

void playRandomCheer() {
    engine::sound().playEffect(kCheers[engine::random32() % std::size(kCheers)]);
}

}  // namespace tumblekin
