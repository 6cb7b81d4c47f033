#pragma once

namespace quil {

// Whether the palette has edits that were not saved. Every edit makes a
// new revision of the palette; a load keeps the revision it follows, since
// its colours lie in a file. Undo and redo bring back a step's revision,
// so undoing to the palette last saved leaves it unchanged again.
class PaletteChanges {
public:
    int current() const { return current_; }
    int newRevision() { return ++last_; }
    void setCurrent(int revision) { current_ = revision; }
    void markSaved() { saved_ = current_; }
    bool isChanged() const { return current_ != saved_; }

private:
    int current_ = 0;
    int saved_ = 0;
    int last_ = 0;
};

}  // namespace quil
