#include "interaction/drag/DragItemAnimReceiver.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(DragItemAnimReceiver);

void DragItemAnimReceiver::Reflect(engine::TypeBuilder<DragItemAnimReceiver>& t) {
    t.Method("HandleVextaAction", &DragItemAnimReceiver::HandleVextaAction);
}
