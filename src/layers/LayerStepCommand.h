#pragma once

#include "layers/LayerArrangement.h"

#include <QUndoCommand>

namespace quil {

class EditorWindow;

// One undo step of the layers ("Add Layer", "Remove Layer", "Move Layer",
// "Layer Properties"): the arrangement before and after it. Consecutive
// property steps of one control of one layer are one step, so that a spin
// box run through many values is undone at once.
class LayerStepCommand : public QUndoCommand {
public:
    static constexpr int kNoMerging = -1;

    // The step has already been made; the first redo (the push) does
    // nothing. Steps of the same merge key (not kNoMerging) merge.
    LayerStepCommand(EditorWindow& form, const QString& step, LayerArrangement before, LayerArrangement after,
                     int mergeKey = kNoMerging);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    EditorWindow& form_;
    LayerArrangement before_;
    LayerArrangement after_;
    int mergeKey_;
    bool pushed_ = false;
};

}  // namespace quil
