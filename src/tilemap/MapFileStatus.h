#pragma once

#include <QObject>
#include <QString>

class QLabel;

namespace quil {

class EditorWindow;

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

signals:
    // The map's file is another one, or none (an empty path).
    void fileChanged(const QString& path);

private:
    void show();

    EditorWindow& form_;
    QLabel* label_;
    QString path_;
};

}  // namespace quil
