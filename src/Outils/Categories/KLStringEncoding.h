#pragma once

// The text encodings that files and exports are written in, by their
// established numbers (the numbers are stored and passed around as they are).
enum KLStringEncoding : int {
    KLUTF8StringEncoding = 4,
    KLWindowsCP1252StringEncoding = 12,
    KLMacOSRomanStringEncoding = 30,
};
