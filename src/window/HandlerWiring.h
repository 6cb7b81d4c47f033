#pragma once

#include "window/EditorWindow.h"

#include <QObject>

namespace quil {

// Connects a control's signal to a handler that takes the window, so that
// every change of the control, from the user or from code, runs it.
template <typename Sender, typename Signal>
void Run(EditorWindow& form, Sender* sender, Signal signal, void (*handler)(EditorWindow&))
{
    QObject::connect(sender, signal, form.mainWindow(), [&form, handler] { handler(form); });
}

// The same for an element of a control array, whose handler takes its index.
template <typename Sender, typename Signal>
void RunIndexed(EditorWindow& form, Sender* sender, Signal signal, void (*handler)(EditorWindow&, int), int index)
{
    QObject::connect(sender, signal, form.mainWindow(), [&form, handler, index] { handler(form, index); });
}

}  // namespace quil
