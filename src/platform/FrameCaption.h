#pragma once

#include <QString>

class QGroupBox;

namespace quil {

// Gives a frame a new caption and shows only its caption line again. A
// plain setTitle repaints the whole frame with every picture inside it,
// which a caption that follows the pointer cell by cell cannot afford.
void SetFrameCaption(QGroupBox& frame, const QString& caption);

}  // namespace quil
