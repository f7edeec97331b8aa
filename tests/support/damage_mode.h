#pragma once

// A run of a test program in which every frame from the phone arrives damaged (sim/damage.h). The tests'
// own expectations then fail, as they should, and are not reported; what is reported is what no reply may
// cause: a crash, a hang, or something left alive.

#include <optional>
#include <string>

namespace support {

// Reads and removes --damage=COUNT or --damage=FIRST:COUNT: repeat the tests COUNT times, with the
// variants FIRST, FIRST + 1 ... Without it, nothing changes.
void ParseDamageRuns(int& argc, char** argv);

// Runs the tests, and gives the program's exit status.
int RunTests();

// The variant of the present run, while one is damaged.
std::optional<size_t> DamageVariant();

// A check that holds after any test, damaged or not.
void ExpectAfterAnyTest(bool holds, const std::string& what);

}  // namespace support
