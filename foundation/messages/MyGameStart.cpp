/*
 * Hands the sending to MySuperInvoke as an action owned by this component; delayTime is read at
 * Start, but myMessage is read when the delay ends.
 */
#include "foundation/messages/MyGameStart.h"

#include "foundation/timing/MySuperInvoke.h"

void MyGameStart::Start() {
    MySuperInvoke::Run(delayTime, engine::Action<>::Owned(this, [this] { myMessage.SendMessage(); }));
}
