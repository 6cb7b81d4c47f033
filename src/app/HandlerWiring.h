#pragma once

#include "app/frmMain.h"

#include <QObject>

namespace quil {

// Connects a control's signal to a handler that takes the window, so that
// every change of the control, from the user or from code, runs it.
template <typename Sender, typename Signal>
void Run(frmMain& form, Sender* sender, Signal signal, void (*handler)(frmMain&))
{
    QObject::connect(sender, signal, &form, [&form, handler] { handler(form); });
}

// The same for an element of a control array, whose handler takes its index.
template <typename Sender, typename Signal>
void RunIndexed(frmMain& form, Sender* sender, Signal signal, void (*handler)(frmMain&, int), int index)
{
    QObject::connect(sender, signal, &form, [&form, handler, index] { handler(form, index); });
}

}  // namespace quil
