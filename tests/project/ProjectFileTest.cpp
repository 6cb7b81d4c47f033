/*
 * Checks the project file format through WriteProject and ReadProject. Projects built in memory
 * are written, read back and compared whole; a hand-written text shows what absent fields become;
 * and a table of faulty texts fixes the exact sentence Describe gives for each. A read yields
 * either a project or a problem, so the tests check read.project before they look inside it.
 */
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

// Fills the fields with values that are hard to carry through a text file: quotation marks and a
// non-ASCII letter in paths, which need escaping or UTF-8, and banks 0 and 15, the two ends of the
// permitted range.
Project Everything()
{
    Project project;
    project.tileSet = "tiles/title.png";
    project.map = "/abs/maps/title \"main\".raw";
    project.palettes = {{"pals/bg.pal", 0}, {"pals/ü text.gpl", 15}};
    project.mode = Project::ColourMode::EightBppText;
    project.mapSize = Project::MapSize{40, 24};
    project.screenblockOrder = true;
    project.view = {4, true, false};
    return project;
}

TEST(ProjectFile, WhatIsWrittenReadsBackTheSame)
{
    Project onlyMode;
    onlyMode.mode = Project::ColourMode::EightBpp;
    Project onlyView;
    onlyView.view.grid = false;
    for (const Project& project : {Project{}, Everything(), onlyMode, onlyView}) {
        const std::string text = WriteProject(project);
        const ProjectRead read = ReadProject(text);
        // Stops the test before the dereference below when nothing was read, and prints the
        // written text so that the faulty part can be seen.
        ASSERT_TRUE(read.project) << read.problem.Describe() << "\n" << text;
        EXPECT_EQ(*read.project, project) << text;
    }
}

TEST(ProjectFile, AHandWrittenFileReads)
{
    const ProjectRead read = ReadProject(R"({
        "tileSet": "t.bmp", "map": "m.raw", "mode": "8bpp",
        "palettes": [{"file": "a.pal"}, {"file": "b.pal", "bank": 3}],
        "view": {"zoom": 2}
    })");
    ASSERT_TRUE(read.project) << read.problem.Describe();
    // The first palette names no bank and gets 0; the second keeps its 3.
    EXPECT_EQ(read.project->palettes, (std::vector<Project::Palette>{{"a.pal", 0}, {"b.pal", 3}}));
    EXPECT_EQ(read.project->mode, Project::ColourMode::EightBpp);
    EXPECT_EQ(read.project->view.zoom, 2);
    EXPECT_FALSE(read.project->view.grid);
    // Without a mapSize field the optional stays empty, which differs from having a size of some
    // default value.
    EXPECT_FALSE(read.project->mapSize);
}

// described is the complete sentence, compared for equality, so rewording a message in the reader
// means changing the table too.
struct BadProject {
    const char* name;
    const char* text;
    const char* described;
};

class BadProjectTest : public ::testing::TestWithParam<BadProject> {};

TEST_P(BadProjectTest, SaysTheLineAndTheField)
{
    const ProjectRead read = ReadProject(GetParam().text);
    ASSERT_FALSE(read.project);
    EXPECT_EQ(read.problem.Describe(), GetParam().described);
}

const BadProject kBadProjects[] = {
    {"NotAnObject", "[]", "Line 1: a project file is one JSON object."},
    {"UnknownField", "{\n\"tileset\": \"a.png\"}", "Line 2, field \"tileset\": is not a field of a project file."},
    {"LaterVersion", "{\"version\": 2}", "Line 1, field \"version\": is 2; this editor reads version 1."},
    {"PathNotText", "{\"map\": 5}", "Line 1, field \"map\": must be a file name in quotes."},
    {"EmptyPath", "{\"tileSet\": \"\"}", "Line 1, field \"tileSet\": must be a file name in quotes."},
    {"ZeroInPath", "{\"tileSet\": \"a\\u0000b\"}",
     "Line 1, field \"tileSet\": holds a zero character, which no file name has."},
    {"PalettesNotAList", "{\"palettes\": {}}",
     "Line 1, field \"palettes\": must be a list of palettes, each with a file and a bank."},
    {"PaletteWithoutFile", "{\"palettes\": [\n{\"bank\": 1}]}", "Line 2, field \"palettes[0].file\": is missing."},
    {"BankTooHigh", "{\"palettes\": [{\"file\": \"a\", \"bank\": 1},\n {\"file\": \"b\",\n \"bank\": 16}]}",
     "Line 3, field \"palettes[1].bank\": must be a whole number from 0 to 15."},
    {"BankNotWhole", "{\"palettes\": [{\"file\": \"a\", \"bank\": 1.5}]}",
     "Line 1, field \"palettes[0].bank\": must be a whole number from 0 to 15."},
    {"BankTwice", "{\"palettes\": [{\"file\": \"a\", \"bank\": 2}, {\"file\": \"b\", \"bank\": 2}]}",
     "Line 1, field \"palettes[1].bank\": bank 2 is given a palette twice."},
    {"UnknownPaletteField", "{\"palettes\": [{\"file\": \"a\", \"colours\": 2}]}",
     "Line 1, field \"palettes[0].colours\": is not a field of a project file."},
    {"UnknownMode", "{\"mode\": \"16bpp\"}", "Line 1, field \"mode\": must be \"4bpp\", \"8bpp\" or \"8bpp-text\"."},
    {"MapTooWide", "{\"mapSize\": {\"width\": 65, \"height\": 20}}",
     "Line 1, field \"mapSize.width\": must be a whole number from 8 to 64."},
    {"MapWithoutHeight", "{\"mapSize\": {\"width\": 30}}", "Line 1, field \"mapSize.height\": is missing."},
    {"OrderNotAFlag", "{\"screenblockOrder\": 1}", "Line 1, field \"screenblockOrder\": must be true or false."},
    {"ZoomBetweenLevels", "{\"view\": {\"zoom\": 5}}",
     "Line 1, field \"view.zoom\": must be one of the zoom levels 1, 2, 3, 4, 6 or 8."},
    {"GridNotAFlag", "{\"view\": {\"grid\": \"yes\"}}", "Line 1, field \"view.grid\": must be true or false."},
    {"BrokenJson", "{\n\"map\": \"m.raw\"\n\"mode\": \"4bpp\"}", "Line 3: a comma or a closing brace is expected."},
};

// The case name becomes part of the test name, so it must be unique and hold nothing but letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Files, BadProjectTest, ::testing::ValuesIn(kBadProjects),
                         [](const ::testing::TestParamInfo<BadProject>& info) { return info.param.name; });

}  // namespace
}  // namespace quil
