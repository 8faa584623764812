/*
 * Registers HandleVextaAction by name; its empty body makes any call harmless to state.
 */
#include "interaction/drag/DragItemAnimReceiver.h"

void DragItemAnimReceiver::Reflect(engine::TypeBuilder<DragItemAnimReceiver>& t) {
    t.Method("HandleVextaAction", &DragItemAnimReceiver::HandleVextaAction);
}
