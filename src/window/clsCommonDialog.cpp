/*
 * Turns a command's filter text and flag bits into one FileDialogRequest, runs it through
 * dialogs() and gives back the cleaned path. ShowOpen and ShowSave fill in the fields that differ,
 * then both go through run(), which adds the filters, the options and the starting filter entry.
 * The last opened path and the last filter entry are kept between calls; a dialog that yields no
 * path changes neither.
 */
#include "window/clsCommonDialog.h"

#include <QFileInfo>
#include <QStringList>

namespace quil {

namespace {

struct FlagOption {
    std::int32_t flag;
    FileDialogOption option;
};

constexpr FlagOption FlagOptions[] = {
    {0x1000, FileMustExist},
    {0x800, PathMustExist},
    {0x4, HideReadOnly},
    {0x2, OverwritePrompt},
};

// A dialog's answer as the caller gets it: up to a NUL, without the spaces
// around it.
QString cleanPath(const QString& path)
{
    return path.section(QChar(u'\0'), 0, 0).trimmed();
}

}  // namespace

std::vector<FileFilter> clsCommonDialog::ParseFilter(const QString& filter)
{
    // An empty filter splits into one empty item, so the loop finds no pair and the list comes
    // back empty.
    const QStringList items = filter.split(QLatin1Char('|'));
    std::vector<FileFilter> filters;
    // A description without its patterns (an odd item at the end) is dropped.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        FileFilter entry{items[i], {}};
        for (const QString& pattern : items[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            entry.patterns << pattern.trimmed();
        }
        filters.push_back(entry);
    }
    return filters;
}

// Each table entry is tested by itself and bits outside the table are ignored: 0x1804 gives
// FileMustExist, PathMustExist and HideReadOnly.
unsigned clsCommonDialog::ToDialogOptions(std::int32_t flags)
{
    unsigned options = 0;
    for (const FlagOption& entry : FlagOptions) {
        if (flags & entry.flag) {
            options |= entry.option;
        }
    }
    return options;
}

QString clsCommonDialog::ShowOpen(QWidget* owner, const QString& title, const QString& initialDir,
                                  const QString& filter, std::int32_t flags)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.owner = owner;
    request.title = title;
    request.initialDirectory = initialDir;
    // Without a folder from the caller, the dialog starts where the last opened file lies;
    // ShowSave has no such fallback.
    if (request.initialDirectory.isEmpty() && !lastOpenedPath_.isEmpty()) {
        request.initialDirectory = QFileInfo(lastOpenedPath_).path();
    }
    const QString path = run(request, filter, flags);
    if (!path.isEmpty()) {
        lastOpenedPath_ = path;
    }
    return path;
}

QString clsCommonDialog::ShowSave(QWidget* owner, const QString& title, const QString& fileName,
                                  const QString& initialDir, const QString& filter, std::int32_t flags)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.owner = owner;
    request.title = title;
    request.fileName = fileName;
    request.initialDirectory = initialDir;
    return run(request, filter, flags);
}

QString clsCommonDialog::run(FileDialogRequest request, const QString& filter, std::int32_t flags)
{
    request.filters = ParseFilter(filter);
    request.options = ToDialogOptions(flags);
    request.selectedFilter = startFilter_ > 0 ? startFilter_ : 1;
    // The entry is 1-based, the vector 0-based. startFilter_ may stem from an earlier call with a
    // longer filter, so the bound is tested first: entry 3 with two filters gives index 2 and no
    // suffix.
    const auto selected = static_cast<std::size_t>(request.selectedFilter - 1);
    if (request.kind == FileDialogRequest::Kind::Save && selected < request.filters.size()) {
        request.defaultSuffix = DefaultSuffix(request.filters[selected]);
    }

    const FileDialogResult result = dialogs().fileDialog(request);
    const QString path = cleanPath(result.path);
    if (path.isEmpty()) {
        return {};
    }
    filterIndex_ = result.filterIndex;
    startFilter_ = result.filterIndex;
    return path;
}

QString clsCommonDialog::LastOpenedPath() const { return lastOpenedPath_; }

std::int32_t clsCommonDialog::FilterIndex() const { return filterIndex_; }

}  // namespace quil
