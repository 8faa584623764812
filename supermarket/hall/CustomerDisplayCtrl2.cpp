/*
 * Puts the current customer's look on a figure that stays in place, sharing customer::ShowLook
 * with the moving figure so that both choose by the same id.
 */
#include "supermarket/hall/CustomerDisplayCtrl2.h"

#include "supermarket/hall/CustomerDisplayCtrl.h"

void CustomerDisplayCtrl2::UpdateDisplay() { customer::ShowLook(displayParent.Get()); }

void CustomerDisplayCtrl2::Reflect(engine::TypeBuilder<CustomerDisplayCtrl2>& t) {
    t.Method("UpdateDisplay", &CustomerDisplayCtrl2::UpdateDisplay)
        .Method("Finish", &CustomerDisplayCtrl2::Finish)
        .Method("Play", &CustomerDisplayCtrl2::Play);
}
