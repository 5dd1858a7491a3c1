#pragma once
// Every action and easing, for scene code.
#include "engine/actions/action.h"
#include "engine/actions/animate.h"
#include "engine/actions/composite.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant.h"
#include "engine/actions/interval.h"
#include "engine/actions/progress.h"
