#pragma once

namespace quil {

constexpr int kBackspaceKey = 8;

// Key filter of the number boxes: a digit or backspace passes, every other
// character is discarded (0).
constexpr int PassDigitOrBackspace(int keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    return digit || keyAscii == kBackspaceKey ? keyAscii : 0;
}

}  // namespace quil
