/*
 * Passes the question's wording for opening a map to MayLetMapGo and returns its answer.
 */
#include "app/OpenQuestion.h"

#include "app/UnsavedChangesQuestion.h"

#include <QString>

namespace quil {

bool MayOpenAnotherMap(EditorWindow& form)
{
    return MayLetMapGo(form, QStringLiteral("Do you want to save the TileMap before opening another?"));
}

}  // namespace quil
