#pragma once

// All that a test needs.

#include <gmock/gmock.h>

#include "sim/another_thread.h"
#include "sim/installation.h"
#include "support/arrays.h"
#include "support/by_name.h"
#include "support/damage_mode.h"
#include "support/event_recorder.h"
#include "support/fixtures.h"
#include "support/foreign_object.h"
#include "support/getters.h"
#include "support/results.h"
