/*
 * Forwards Play and End, both callable by name, to the ViewDisplay beside it, looked up anew at
 * each call.
 */
#include "ui/views/ViewController.h"

#include "ui/views/ViewDisplay.h"

void ViewController::Reflect(engine::TypeBuilder<ViewController>& t) {
    t.Method("Play", &ViewController::Play).Method("End", &ViewController::End);
}

void ViewController::Play() {
    if (auto* view = GetComponent<ViewDisplay>()) view->Show();
}

void ViewController::End() {
    if (auto* view = GetComponent<ViewDisplay>()) view->Hide();
}
