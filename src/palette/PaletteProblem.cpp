/*
 * Turns a palette problem into a sentence for the user. Describe looks up the text for the
 * problem's kind and puts the two numbers in place of the marks. A text may use both marks, one or
 * neither, and a number without a mark is simply not shown.
 */
#include "palette/PaletteProblem.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quil {

namespace {

// "#" stands for the problem's number, "@" for its line.
struct ProblemText {
    PaletteProblemKind kind;
    std::string_view text;
};

// Each kind needs a row here, since Describe uses the row it finds without testing for the end of
// the table. What a number means depends on the kind: for JascShort the "line" is the count of
// colours read, not a line of the file.
constexpr std::array<ProblemText, 16> kProblemTexts{{
    {PaletteProblemKind::Unreadable, "The file could not be read."},
    {PaletteProblemKind::Empty, "The file is empty."},
    {PaletteProblemKind::TooBig, "The file is too big to be a palette (# bytes)."},
    {PaletteProblemKind::NotAPalette,
     "The file is not a palette: it is neither JASC-PAL nor GIMP palette text, nor an indexed PNG, BMP or GIF "
     "image, and its name does not end in .pal, .bin, .gbapal or .act."},
    {PaletteProblemKind::RawOddLength,
     "A raw palette has 2 bytes per colour, but this file has an odd length (# bytes)."},
    {PaletteProblemKind::JascBadHeader, "A JASC-PAL palette must begin with the lines \"JASC-PAL\" and \"0100\"."},
    {PaletteProblemKind::JascBadCount, "Line 3 of a JASC-PAL palette must give the number of colours."},
    {PaletteProblemKind::JascShort, "The JASC-PAL palette gives # colours but ends after @ of them."},
    {PaletteProblemKind::GimpBadHeader, "A GIMP palette must begin with the line \"GIMP Palette\"."},
    {PaletteProblemKind::BadColourLine, "Line @ is not a colour: it must hold three numbers from 0 to 255."},
    {PaletteProblemKind::NoColours, "The palette holds no colours."},
    {PaletteProblemKind::TooManyColours, "A palette holds at most 256 colours; this one has #."},
    {PaletteProblemKind::ActBadLength,
     "An Adobe colour table has 768 bytes, or 772 with its trailer; this file has # bytes."},
    {PaletteProblemKind::ActBadCount, "The trailer of the Adobe colour table gives # colours; it may give 1 to 256."},
    {PaletteProblemKind::ImageNotIndexed, "The image has no colour table: it is not an indexed image."},
    {PaletteProblemKind::ImageCutShort, "The image file ends before its colour table does."},
}};

void ReplaceAll(std::string& text, std::string_view mark, const std::string& value)
{
    // The search goes on behind the inserted value, so a value that contained the mark would not
    // be replaced again. The mark must not be empty, or the loop would find it without end.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

}  // namespace

std::string Describe(const PaletteProblem& problem)
{
    const auto entry = std::find_if(kProblemTexts.begin(), kProblemTexts.end(),
                                    [&](const ProblemText& t) { return t.kind == problem.kind; });
    std::string text(entry->text);
    ReplaceAll(text, "#", std::to_string(problem.number));
    ReplaceAll(text, "@", std::to_string(problem.line));
    return text;
}

}  // namespace quil
