#include "PngTestSupport.h"

#include "png/PngError.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

namespace quil::pngtest {
namespace {

// Whatever the path names, the load returns at once with an error number
// and draws nothing; an unreadable file reads as empty (ErrorNumber 1).
TEST(OpenPNG, HostilePathsEndInAnErrorNumberWithNothingDrawn)
{
    HostileFiles files;
    const Bytes good = ReadFile(SuitePath("basn0g08.png"));
    ASSERT_GT(good.size(), 100u);
    for (const HostileKind kind : kHostileKinds) {
        SCOPED_TRACE(NameOf(kind));
        const std::string path = files.Make(kind, std::string(NameOf(kind)) + ".png", good, good.size() / 2);
        if (path.empty()) {
            ASSERT_EQ(kind, HostileKind::FailingRead) << "the platform could not make it";
            continue;
        }
        MemoryPicture picture(32, 32);
        LoadPNG loader;
        loader.PicBox(&picture);
        loader.SetToBkgrnd(true, 0, 0);
        EXPECT_LT(TimeFreeingFifo(path, [&] { loader.OpenPNG(path); }).count(), 1000);
        EXPECT_EQ(loader.ErrorNumber(), kind == HostileKind::CutShort ? PngTruncatedChunk : PngBadSignature);
        EXPECT_EQ(picture.commitCount(), 0);
    }
}

}  // namespace
}  // namespace quil::pngtest
