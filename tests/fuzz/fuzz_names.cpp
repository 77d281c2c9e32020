// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// libFuzzer target for the name parsing and the strict decimal conversion. The first byte
// gives the separator's length (0, 1 or 2), the separator's bytes follow, the rest is the
// name; besides running clean under the sanitizers, the results must fit together.
#include "toolkit/namedvalues.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace VestralToolkit;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool isBlank(std::string_view s) {
    for (const char c : s) {
        if (static_cast<unsigned char>(c) > ' ') {
            return false;
        }
    }
    return true;
}

void checkConversion(std::string_view text) {
    try {
        const std::int32_t value = StrToInt(text);
        require(!text.empty());
        // Accepted text is a sign and digits spelling that value, perhaps with leading zeros.
        std::string_view digits = text;
        if (digits.front() == '+' || digits.front() == '-') {
            digits.remove_prefix(1);
        }
        require(!digits.empty());
        for (const char c : digits) {
            require(IsDigitChar(c));
        }
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
        std::string spelled = std::to_string(value);
        if (value < 0) {
            spelled.erase(0, 1);
        }
        require(digits == spelled);
    } catch (const EConvertError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::string_view name(reinterpret_cast<const char*>(data), size);
    const std::size_t separatorLength = static_cast<unsigned char>(name.front()) % 3;
    name.remove_prefix(1);
    Separator.assign(name.substr(0, separatorLength));
    name.remove_prefix(Separator.size());

    const std::string reversed = ReverseStr(name);
    require(reversed.empty() == isBlank(name));
    require(reversed.empty() || ReverseStr(reversed) == name);

    const std::string prefix = PrefixBeforeSeparator(name);
    const std::string suffix = SuffixAfterSeparator(name);
    if (!isBlank(name)) {
        const bool split = Separator.size() == 1 && name.find(Separator) != name.npos;
        require(split ? prefix + Separator + suffix == name : prefix == name && suffix.empty());
    }

    const std::string digits = TrailingDigits(name);
    require(name.ends_with(digits));
    require(digits.size() == name.size() || !IsDigitChar(name[name.size() - digits.size() - 1]));

    checkConversion(name);
    checkConversion(suffix);
    checkConversion(digits);

    NamVals.clear();
    AddNamVal(prefix);
    SetNamVal(prefix, 1);
    AddNamVal(prefix);
    require(NamVals.size() == 1 && GetNamVal(prefix) == 1 && StrEqual(NamVals[0].Name, prefix));
    return 0;
}
