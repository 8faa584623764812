// Makes every component type of the program known by name: the engine's, then each game subsystem's
// in layer order. Every program calls it first thing in main (the game, each test program, the
// benchmarks): a type's record is otherwise built only on first use, and the linker leaves out the
// object files of a component that nothing references, so scene data naming it would find nothing.
// Registering again changes nothing.
#pragma once

namespace game {

void RegisterTypes();

}  // namespace game
