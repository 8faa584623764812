#include "foundation/messages/MyGameStart.h"

#include "foundation/GameComponent.h"
#include "foundation/timing/MySuperInvoke.h"

GAME_COMPONENT_TYPE(MyGameStart);

void MyGameStart::Start() {
    MySuperInvoke::Run(delayTime, engine::Action<>::Owned(this, [this] { myMessage.SendMessage(); }));
}
