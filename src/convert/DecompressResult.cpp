/*
 * Maps each decompression outcome to a fixed sentence, worded so that a stream cut short can be
 * told from one that is damaged or in another format.
 */
#include "convert/DecompressResult.h"

namespace quil {

std::string Describe(DecompressStatus status)
{
    // Without a default case, a compiler that warns about unhandled enumerators can point out a
    // status added later.
    switch (status) {
    case DecompressStatus::Ok:
        return "The compressed data are whole.";
    case DecompressStatus::WrongType:
        return "The data are not compressed in this format.";
    case DecompressStatus::Truncated:
        return "The compressed data are cut short: they end before the size their header states.";
    case DecompressStatus::OverrunsStatedSize:
        return "The compressed data run past the size their header states.";
    case DecompressStatus::ReachesBeforeStart:
        return "The compressed data copy bytes from before their own start.";
    case DecompressStatus::TooLarge:
        return "The compressed data claim 16 MB or more.";
    }
    return {};
}

}  // namespace quil
