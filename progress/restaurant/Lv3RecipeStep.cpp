/*
 * Registers the step's Play and Finish under their names.
 */
#include "progress/restaurant/Lv3RecipeStep.h"

void Lv3RecipeStep::Reflect(engine::TypeBuilder<Lv3RecipeStep>& t) {
    t.Method("Play", &Lv3RecipeStep::Play).Method("Finish", &Lv3RecipeStep::Finish);
}
