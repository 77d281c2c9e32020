// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The option table of named integers and the parsing of control names such as speed_1000 into
// a group part, the separator and a number part. Plain C++: no window system, no Qt.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VestralToolkit {

struct TNamVal {
    std::string Name;
    std::int32_t Value = 0;
};

// The program's options, in the order they were added; every look-up takes the first entry
// whose Name is equal (exact, case-sensitive). Emptied by its user with NamVals.clear().
extern std::vector<TNamVal> NamVals;

// Marks the boundary between a name's group part and its number part. Compared with one
// character of a name at a time, so only a one-character separator ever matches.
extern std::string Separator;

// Appends name with the value 0 unless it is present already (its value is then kept).
void AddNamVal(std::string_view name);
// Sets the first entry named name; an absent name is ignored.
void SetNamVal(std::string_view name, std::int32_t value);
// The value of the first entry named name, or 0 if there is none.
std::int32_t GetNamVal(std::string_view name);

// s reversed, blanks included; empty when s holds nothing but characters up to code 32.
std::string ReverseStr(std::string_view s);
// The text before the last Separator: speed for speed_1000, a_b for a_b_3; the whole of a
// name without a separator. Empty for a blank name.
std::string PrefixBeforeSeparator(std::string_view s);
// The text after the last Separator: 1000 for speed_1000, empty for speed_ and for a name
// without a separator.
std::string SuffixAfterSeparator(std::string_view s);
// The run of decimal digits at the end of s: 1947 for angle_1947, empty for speed_x, the whole
// of a digits-only name.
std::string TrailingDigits(std::string_view s);
// True for the ten characters 0 to 9 only.
bool IsDigitChar(char c);
// Exact, case-sensitive equality.
bool StrEqual(std::string_view a, std::string_view b);

// Raised by StrToInt; the message quotes the rejected text.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string_view text);
};

// Strict decimal conversion: an optional sign and at least one digit, nothing else, within the
// signed 32-bit range. Throws EConvertError for any other text.
std::int32_t StrToInt(std::string_view text);

} // namespace VestralToolkit
