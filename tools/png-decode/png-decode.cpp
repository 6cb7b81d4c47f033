/*
 * Passes the words after the program name to the parser and exits with 2 if they are wrong, else
 * with RunPngDecode's result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "PngDecodeCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = quil::ParsePngDecodeArguments(arguments, error);
    if (!options) {
        std::cerr << error << "\n";
        return 2;
    }
    return quil::RunPngDecode(*options, std::cerr);
}
