#pragma once

#include "window/EditorWindow.h"
#include "tilemap/MapHistory.h"

#include <QObject>
#include <QString>

namespace quil {

// Like Run and RunIndexed of window/HandlerWiring.h, for a handler that edits
// the map: each run is recorded as one undo step of the given name.
template <typename Sender, typename Signal>
void RunRecorded(EditorWindow& form, Sender* sender, Signal signal, void (*handler)(EditorWindow&), const QString& step)
{
    QObject::connect(sender, signal, form.mainWindow(), [&form, handler, step] {
        form.History->Record(step, [&form, handler] { handler(form); });
    });
}

template <typename Sender, typename Signal>
void RunRecordedIndexed(EditorWindow& form, Sender* sender, Signal signal, void (*handler)(EditorWindow&, int), int index,
                        const QString& step)
{
    QObject::connect(sender, signal, form.mainWindow(), [&form, handler, index, step] {
        form.History->Record(step, [&form, handler, index] { handler(form, index); });
    });
}

}  // namespace quil
