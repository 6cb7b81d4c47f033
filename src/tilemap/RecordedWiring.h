#pragma once

#include "app/frmMain.h"
#include "tilemap/MapHistory.h"

#include <QObject>
#include <QString>

namespace quil {

// Like Run and RunIndexed of app/HandlerWiring.h, for a handler that edits
// the map: each run is recorded as one undo step of the given name.
template <typename Sender, typename Signal>
void RunRecorded(frmMain& form, Sender* sender, Signal signal, void (*handler)(frmMain&), const QString& step)
{
    QObject::connect(sender, signal, &form, [&form, handler, step] {
        form.History->Record(step, [&form, handler] { handler(form); });
    });
}

template <typename Sender, typename Signal>
void RunRecordedIndexed(frmMain& form, Sender* sender, Signal signal, void (*handler)(frmMain&, int), int index,
                        const QString& step)
{
    QObject::connect(sender, signal, &form, [&form, handler, index, step] {
        form.History->Record(step, [&form, handler, index] { handler(form, index); });
    });
}

}  // namespace quil
