#include "app/ProjectCommands.h"

#include "app/FileHistory.h"
#include "tilemap/MapFileStatus.h"
#include "app/OpenQuestion.h"
#include "app/ViewZoom.h"
#include "window/clsCommonDialog.h"
#include "app/frmMain.h"
#include "files/RegularFile.h"
#include "platform/AtomicSave.h"
#include "platform/Dialogs.h"
#include "platform/PictureArea.h"
#include "project/LinedJson.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"
#include "scenefiles/TileSetFile.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapLoading.h"
#include "tilemap/MapResizing.h"
#include "tilemap/MapStepNames.h"
#include "tileset/ColorMode.h"
#include "window/PaletteColours.h"
#include "tileset/PaletteLoading.h"
#include "tileset/PaletteView.h"
#include "tileset/HeaderProbe.h"
#include "tileset/ImageCompleteness.h"
#include "tileset/RawTileSet.h"
#include "tileset/TileSetLoading.h"
#include "layers/LayerList.h"
#include "layers/LayerMaking.h"
#include "layers/LayerSwitching.h"
#include "project/ProjectLayers.h"
#include "scenefiles/ProjectColourMode.h"
#include "tilemap/ComposedMap.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

namespace quil {

namespace {

const QString kOpenTitle = QStringLiteral("Open a Project...");
const QString kSaveTitle = QStringLiteral("Save Project As...");
const QString kFilter = QStringLiteral("QUIL Projects (*.quilproj)|*.quilproj|All Files (*.*)|*.*");
const QString kExtension = QStringLiteral(".quilproj");
constexpr std::int32_t kOpenFlags = 0x1000 | 0x800 | 0x4;  // file and folder must exist, no read-only box
constexpr std::int32_t kSaveFlags = 0x2 | 0x800;           // ask before replacing, folder must exist
constexpr int kSavedMessageMilliseconds = 5000;

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void RefuseProject(frmMain& form, const QString& path, const QString& why)
{
    MsgBox(&form, QStringLiteral("The project \"%1\" couldn't be opened.\n").arg(Native(path)) + why,
           MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
}

// Every file a project names is looked for before its command runs, so a
// missing one is named in its own message.
bool IsThere(frmMain& form, const QString& path)
{
    // A folder of that name counts as missing too, since isFile is false for it.
    if (QFileInfo(path).isFile())
        return true;
    MsgBox(&form,
           QStringLiteral("The file \"%1\" named by the project can't be found.\nThe rest of the project is opened.")
               .arg(Native(path)),
           MsgIcon::Exclamation, MsgButtons::OK, QStringLiteral("WARNING"));
    return false;
}

// Fields the reader could not use, all in one message before the opening.
void TellUnusedFields(frmMain& form, const QString& path, const std::vector<ProjectProblem>& warnings)
{
    if (warnings.empty())
        return;
    QString text = QStringLiteral("Parts of the project \"%1\" can't be used:\n").arg(Native(path));
    for (const ProjectProblem& warning : warnings)
        text += QString::fromStdString(warning.Describe()) + QLatin1Char('\n');
    MsgBox(&form, text + QStringLiteral("The rest of the project is opened."), MsgIcon::Exclamation, MsgButtons::OK,
           QStringLiteral("WARNING"));
}

std::optional<Project> ReadProjectFile(frmMain& form, const QString& path)
{
    const std::optional<RegularFile> file = RegularFile::Open(QFile::encodeName(path).toStdString());
    const std::optional<std::vector<std::uint8_t>> bytes =
        file ? file->ReadUpTo(kMaxJsonBytes + 1) : std::nullopt;
    if (!bytes) {
        RefuseProject(form, path, QStringLiteral("It can't be read."));
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const ProjectRead read = ReadProject(text);
    if (!read.project) {
        RefuseProject(form, path, QString::fromStdString(read.problem.Describe()));
        return std::nullopt;
    }
    TellUnusedFields(form, path, read.warnings);
    return read.project;
}

// A path of the project: relative ones start at the project file's folder.
// Nothing in it is expanded: "~" or "$HOME" are names like any other.
QString Resolved(const QDir& folder, const std::string& path)
{
    // An absolute path comes through with the folder ignored; otherwise "../gfx/a.bin" in
    // /work/maps becomes /work/gfx/a.bin.
    return QDir::cleanPath(folder.absoluteFilePath(QString::fromStdString(path)));
}

std::string RelativeTo(const QDir& folder, const QString& path)
{
    return folder.relativeFilePath(path).toStdString();
}

bool SameFile(const QString& shown, const QString& named)
{
    return !shown.isEmpty() && !named.isEmpty() &&
           QFileInfo(shown).absoluteFilePath() == QFileInfo(named).absoluteFilePath();
}

// What the project named for the active layer that the window could not
// open is kept with the layer.
void KeepUnopened(frmMain& form, const Project& one, const QDir& folder)
{
    LayerSlot& slot = form.Layers[static_cast<std::size_t>(form.scene.activeIndex())];
    const QString tileSet = one.tileSet ? Resolved(folder, *one.tileSet) : QString();
    const QString map = one.map ? Resolved(folder, *one.map) : QString();
    slot.unopenedTileSet = SameFile(form.State.TileSetPath, tileSet) ? QString() : tileSet;
    slot.unopenedMap = SameFile(form.MapFile->Path(), map) ? QString() : map;
    slot.unopenedMapSize = slot.unopenedMap.isEmpty() ? std::nullopt : one.mapSize;
}

Project::ColourMode ProjectMode(ColourMode mode)
{
    switch (mode) {
    case ColourMode::EightBpp:
        return Project::ColourMode::EightBpp;
    case ColourMode::EightBppText:
        return Project::ColourMode::EightBppText;
    case ColourMode::FourBpp:
        break;
    }
    return Project::ColourMode::FourBpp;
}

// Why the tile set's loader would refuse the file, or nothing: the file is
// decoded whole, and its header checked as the loader checks it.
std::optional<QString> TileSetProblem(const QString& path, Project::ColourMode mode)
{
    const std::string name = QFile::encodeName(path).toStdString();
    const TileSetRead read = ReadTileSetFile(name, ColourModeOf(mode));
    if (!read.tiles)
        return QString::fromStdString(read.problem);
    if (HasRawTileName(path))
        return std::nullopt;
    const std::optional<TileSetKind> kind = KindOfTileSet(name);
    if (!kind || !ProbeHeader(name, *kind) || (*kind != TileSetKind::Png && !HoldsWholeImage(name, *kind)))
        return QStringLiteral("The picture is cut short or its header can't be read.");
    return std::nullopt;
}

// A tile set file that can't be read is named with its layer, instead of
// the loader's refusal that names neither; `owner` says whose it is.
bool IsReadableTileSet(frmMain& form, const QString& path, Project::ColourMode mode, const QString& owner)
{
    const std::optional<QString> problem = TileSetProblem(path, mode);
    if (!problem)
        return true;
    MsgBox(&form,
           QStringLiteral("The tile set \"%1\" %2 can't be opened.\n%3\nThe rest of the project is opened.")
               .arg(Native(path), owner, *problem),
           MsgIcon::Exclamation, MsgButtons::OK, QStringLiteral("WARNING"));
    return false;
}

// The layer a scene's file belongs to: "of layer BG1 ("Box")".
QString OwnerLayer(int bg, const Project::Layer& layer)
{
    const QString owner = QStringLiteral("of layer BG%1").arg(bg);
    return layer.name.empty() ? owner : owner + QStringLiteral(" (\"%1\")").arg(QString::fromStdString(layer.name));
}

const QString kOwnProject = QStringLiteral("named by the project");

void SetMode(frmMain& form, const Project& project, bool tileSetFollows)
{
    const ColourMode wanted = ColourModeOf(project.mode);
    if (wanted == form.Mode())
        return;
    // The tile set is being replaced: switching needs no question about it.
    if (tileSetFollows)
        form.State.TileSetPath.clear();
    ChooseColourMode(form.TileSets(), wanted);
}

// Each file that filled banks, once, with the first bank it filled; banks
// edited by hand are in no file.
std::vector<Project::Palette> PalettesOfWindow(const frmMain& form, const QDir& folder)
{
    std::vector<Project::Palette> palettes;
    const PaletteBanks& banks = form.Palette->banks();
    for (int bank = 0; bank < kBanks; ++bank) {
        const BankOrigin& origin = banks.origin(bank);
        // Neighbouring banks with equal origins form one run, and just its first bank is listed.
        // If banks 0 to 2 share the origin a.pal and bank 4 comes from b.pal, the list is a.pal at
        // 0 and b.pal at 4. Bank 0 has no neighbour before it, so that is tested first.
        const bool continues = bank > 0 && banks.origin(bank - 1) == origin;
        if (origin.source == BankSource::File && !continues)
            palettes.push_back({RelativeTo(folder, QString::fromStdString(origin.file)), bank});
    }
    return palettes;
}

// A setting the project leaves out keeps its present state in the window.
void SetView(frmMain& form, const Project::View& view)
{
    if (view.zoom)
        SetViewZoom(form, *view.zoom);
    if (view.grid)
        form.mnuShowGrid->setChecked(*view.grid);
    // trigger flips the check mark and runs the item's command, so it may be called only when the
    // wanted state differs; setChecked above can be repeated with the same result.
    if (view.paletteColours && *view.paletteColours != form.mnuPaletteColours->isChecked())
        form.mnuPaletteColours->trigger();
}

void OpenMap(frmMain& form, const Project& project, const QDir& folder)
{
    const std::optional<MapSize> size =
        project.mapSize ? std::optional<MapSize>(MapSize{project.mapSize->width, project.mapSize->height})
                        : std::nullopt;
    // A project without a map file can still give a size, as for a map that was never saved; then
    // the current map is resized instead. With neither, the map stays as it is.
    if (!project.map) {
        if (size)
            form.History->Record(kResizeStep, [&] { ResizeTileMap(form, size->width, size->height, EntryBytesOf(form.Mode()) == 2); });
        return;
    }
    const QString path = Resolved(folder, *project.map);
    if (!IsThere(form, path))
        return;
    form.History->Record(kOpenStep, [&] { LoadTileMapFile(form, path, size); });
}

// One layer of a scene in the active layer: its mode, tile set, map and
// properties, as a project of that one layer would open them.
void OpenSceneLayer(frmMain& form, const Project& project, int bg, const QDir& folder)
{
    const Project::Layer& layer = project.layers[static_cast<std::size_t>(bg)];
    Project one = project;
    SetFieldsFromLayer(one, layer);
    const QString tileSet = one.tileSet ? Resolved(folder, *one.tileSet) : QString();
    const bool there = one.tileSet && IsThere(form, tileSet);
    SetMode(form, one, there);
    form.mnuScreenblockOrder->setChecked(one.screenblockOrder);
    if (there && IsReadableTileSet(form, tileSet, one.mode, OwnerLayer(bg, layer)))
        LoadTileSetFile(form.TileSets(), tileSet);
    if (!form.State.TileSetPath.isEmpty())
        OpenMap(form, one, folder);
    KeepUnopened(form, one, folder);
    form.scene.active().properties = {layer.name, layer.priority, layer.scrollX, layer.scrollY, layer.visible};
}

// The layers in BG order, then the palettes they share; the active layer
// is shown last.
void OpenScene(frmMain& form, const Project& project, const QDir& folder)
{
    KeepOnlyActiveLayer(form);
    form.History->Restart();
    for (std::size_t bg = 0; bg < project.layers.size(); ++bg) {
        if (bg > 0 && AddEmptyLayer(form))
            ShowActiveLayer(form);
        OpenSceneLayer(form, project, static_cast<int>(bg), folder);
    }
    for (const Project::Palette& palette : project.palettes) {
        const QString file = Resolved(folder, palette.file);
        if (IsThere(form, file))
            LoadPaletteFile(form.TileSets(), file, palette.bank);
    }
    ActivateLayer(form, project.activeLayer);
    form.mnuScreenblockOrder->setChecked(project.screenblockOrder);
    RedrawLayers(form);
    ShowLayerList(form);
}

// False when the file is no project the window can open, which changes nothing.
bool OpenProjectFiles(frmMain& form, const QString& path)
{
    const std::optional<Project> project = ReadProjectFile(form, path);
    if (!project)
        return false;
    const QDir folder = QFileInfo(path).absoluteDir();
    if (!project->layers.empty()) {
        OpenScene(form, *project, folder);
        SetView(form, project->view);
        form.State.ProjectPath = path;
        return true;
    }
    if (form.scene.layerCount() > 1) {
        KeepOnlyActiveLayer(form);
        form.History->Restart();
        ShowLayerList(form);
    }
    const QString tileSet = project->tileSet ? Resolved(folder, *project->tileSet) : QString();
    const bool there = project->tileSet && IsThere(form, tileSet);

    SetMode(form, *project, there);
    form.mnuScreenblockOrder->setChecked(project->screenblockOrder);
    if (there && IsReadableTileSet(form, tileSet, project->mode, kOwnProject))
        LoadTileSetFile(form.TileSets(), tileSet);
    for (const Project::Palette& palette : project->palettes) {
        const QString file = Resolved(folder, palette.file);
        if (IsThere(form, file))
            LoadPaletteFile(form.TileSets(), file, palette.bank);
    }
    if (!form.State.TileSetPath.isEmpty())
        OpenMap(form, *project, folder);
    KeepUnopened(form, *project, folder);
    SetView(form, project->view);
    form.State.ProjectPath = path;
    return true;
}

void OpenProject(frmMain& form, const QString& path)
{
    // The recent files name the project, not each file it opens.
    FileHistory& history = HistoryOf(form);
    history.HoldRecent(true);
    const bool opened = OpenProjectFiles(form, path);
    history.HoldRecent(false);
    if (opened)
        history.NoteOpened(FileKind::Project, path);
}

// The map's size when its file's length does not tell it.
std::optional<Project::MapSize> SizeToKeep(const QString& map, int width, int height, ColourMode mode)
{
    const std::optional<MapSize> told =
        map.isEmpty() ? std::nullopt
                      : GuessMapSize(static_cast<std::int64_t>(QFileInfo(map).size()), mode != ColourMode::EightBpp);
    if (!told || told->width != width || told->height != height)
        return Project::MapSize{width, height};
    return std::nullopt;
}

Project::Layer ProjectLayerOf(const frmMain& form, int index, const QDir& folder)
{
    const Layer& layer = form.scene.layer(index);
    const LayerSlot& slot = form.Layers[static_cast<std::size_t>(index)];
    Project::Layer out;
    out.name = layer.properties.name;
    const QString tileSet = slot.unopenedTileSet.isEmpty() ? slot.tileSet.path : slot.unopenedTileSet;
    if (!tileSet.isEmpty())
        out.tileSet = RelativeTo(folder, QFileInfo(tileSet).absoluteFilePath());
    const bool unopenedMap = !slot.unopenedMap.isEmpty();
    const QString map = unopenedMap ? slot.unopenedMap : slot.mapFile;
    if (!map.isEmpty())
        out.map = RelativeTo(folder, map);
    out.mode = ProjectMode(layer.map.mode());
    out.priority = layer.properties.priority;
    out.scrollX = layer.properties.scrollX;
    out.scrollY = layer.properties.scrollY;
    out.visible = layer.properties.visible;
    out.mapSize = unopenedMap ? slot.unopenedMapSize
                              : SizeToKeep(slot.mapFile, layer.map.width(), layer.map.height(), layer.map.mode());
    out.screenblockOrder = form.mnuScreenblockOrder->isChecked();
    return out;
}

// The active layer as the one-layer fields; every layer, when the scene is
// more than one plain layer.
Project ProjectOfWindow(frmMain& form, const QDir& folder)
{
    KeepActiveLayer(form);
    std::vector<Project::Layer> layers;
    for (int i = 0; i < form.scene.layerCount(); ++i)
        layers.push_back(ProjectLayerOf(form, i, folder));
    Project project;
    project.activeLayer = form.scene.activeIndex();
    SetFieldsFromLayer(project, layers[static_cast<std::size_t>(project.activeLayer)]);
    project.palettes = PalettesOfWindow(form, folder);
    project.view.zoom = form.picTileMap->zoom();
    project.view.grid = form.mnuShowGrid->isChecked();
    project.view.paletteColours = form.mnuPaletteColours->isChecked();
    if (layers.size() > 1 || !IsPlainLayer(layers.front()))
        project.layers = std::move(layers);
    return project;
}

}  // namespace

void WireProjectCommands(frmMain& form)
{
    QObject::connect(form.mnuOpenProject, &QAction::triggered, &form, [&form] { mnuOpenProject_Click(form); });
    QObject::connect(form.mnuSaveProject, &QAction::triggered, &form, [&form] { mnuSaveProject_Click(form); });
    // A file the user opens into the active layer takes the place of the
    // one its project named but could not open.
    const auto activeSlot = [&form]() -> LayerSlot& {
        return form.Layers[static_cast<std::size_t>(form.scene.activeIndex())];
    };
    QObject::connect(&HistoryOf(form), &FileHistory::opened, &form, [activeSlot](FileKind kind, const QString&) {
        if (kind == FileKind::TileSet)
            activeSlot().unopenedTileSet.clear();
    });
    // Showing a layer names its own map file again, which changes nothing.
    QObject::connect(form.MapFile, &MapFileStatus::fileChanged, &form, [activeSlot](const QString& path) {
        LayerSlot& slot = activeSlot();
        if (path == slot.mapFile)
            return;
        slot.unopenedMap.clear();
        slot.unopenedMapSize.reset();
    });
}

bool IsProjectPath(const QString& path)
{
    return path.endsWith(kExtension, Qt::CaseInsensitive);
}

namespace {

// The map's and then the tile set's unsaved changes may go.
bool MayOpenProject(frmMain& form)
{
    return MayOpenAnotherMap(form) &&
           form.MayLetTileSetGo(QStringLiteral("Do you want to save the TileSet before opening another?"));
}

}  // namespace

void mnuOpenProject_Click(frmMain& form)
{
    if (!MayOpenProject(form))
        return;
    const QString path = clsCommonDialog().ShowOpen(&form, kOpenTitle, HistoryOf(form).StartFolder(FileKind::Project),
                                                    kFilter, kOpenFlags);
    if (!path.isEmpty())
        OpenProject(form, path);
}

void OpenProjectFile(frmMain& form, const QString& path)
{
    if (MayOpenProject(form))
        OpenProject(form, path);
}

void mnuSaveProject_Click(frmMain& form)
{
    const QString path = clsCommonDialog().ShowSave(&form, kSaveTitle, QString(),
                                                    HistoryOf(form).StartFolder(FileKind::Project), kFilter, kSaveFlags);
    if (!path.isEmpty())
        SaveProjectTo(form, path);
}

bool SaveProjectTo(frmMain& form, const QString& path)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    const std::string text = WriteProject(ProjectOfWindow(form, folder));
    QString error;
    if (!SaveBytesAtomically(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), error)) {
        MsgBox(&form,
               QStringLiteral("The project couldn't be saved to \"%1\".\n"
                              "Check that the folder and the file may be written to; the file was left as it was.")
                   .arg(Native(path)),
               MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
        return false;
    }
    form.State.ProjectPath = path;
    HistoryOf(form).NoteOpened(FileKind::Project, path);
    form.statusBar()->showMessage(QStringLiteral("Project was saved successfully!"), kSavedMessageMilliseconds);
    return true;
}

}  // namespace quil
