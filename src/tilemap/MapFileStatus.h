#pragma once

#include "window/ItemWriter.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <span>

namespace quil {

class EditorWindow;
class FittingLabel;

// The file the map shown was opened from or last saved to, which Save
// TileMap writes without asking. The status bar names it and marks unsaved
// changes. A new map (another tile set or colour mode) has no file.
class MapFileStatus : public QObject {
    Q_OBJECT
public:
    explicit MapFileStatus(EditorWindow& form);

    QString Path() const { return path_; }
    void SetFile(const QString& path);
    void Forget();

    // A map that is no file of its own but data inside another (a ROM
    // image's), named so in the status bar until another map replaces it.
    // Save TileMap writes it back through write, which gives the name the
    // data have then, or nothing when it wrote nothing (and said why).
    void SetItem(const QString& name, ItemWriter write);
    QString ItemName() const { return item_; }
    bool HasItem() const { return static_cast<bool>(write_); }
    // Whether the bytes were written back.
    bool WriteItem(std::span<const std::uint8_t> bytes);

signals:
    // The map's file is another one, or none (an empty path).
    void fileChanged(const QString& path);

private:
    void show();

    EditorWindow& form_;
    FittingLabel* label_;
    QString path_;
    QString item_;
    ItemWriter write_;
};

}  // namespace quil
