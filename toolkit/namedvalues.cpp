// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The option table and the name parsing of the option toolkit.
#include "toolkit/namedvalues.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace VestralToolkit {

std::vector<TNamVal> NamVals;
std::string Separator;

namespace {

TNamVal* findNamVal(std::string_view name) {
    const auto found = std::ranges::find(NamVals, name, &TNamVal::Name);
    return found == NamVals.end() ? nullptr : &*found;
}

// The platform's trimming counts every character up to the blank as blank; compared unsigned
// so that bytes from 128 up stay ordinary characters.
bool isBlankChar(char c) {
    return static_cast<unsigned char>(c) <= static_cast<unsigned char>(' ');
}

struct NameParts {
    std::string_view group;
    std::string_view number;
};

// Our rule: a name without the (one-character) separator is all group part, no number part.
NameParts splitAtLastSeparator(std::string_view s) {
    // The platform splits the name reversed twice, which leaves nothing of a blank name.
    if (std::ranges::all_of(s, isBlankChar)) {
        return {};
    }
    const std::size_t at = Separator.size() == 1 ? s.rfind(Separator.front()) : s.npos;
    if (at == s.npos) {
        return {s, {}};
    }
    return {s.substr(0, at), s.substr(at + 1)};
}

} // namespace

void AddNamVal(std::string_view name) {
    if (findNamVal(name) == nullptr) {
        NamVals.push_back({std::string(name), 0});
    }
}

void SetNamVal(std::string_view name, std::int32_t value) {
    if (TNamVal* entry = findNamVal(name)) {
        entry->Value = value;
    }
}

std::int32_t GetNamVal(std::string_view name) {
    const TNamVal* entry = findNamVal(name);
    return entry == nullptr ? 0 : entry->Value;
}

std::string ReverseStr(std::string_view s) {
    if (std::ranges::all_of(s, isBlankChar)) {
        return {};
    }
    return {s.rbegin(), s.rend()};
}

std::string PrefixBeforeSeparator(std::string_view s) {
    return std::string(splitAtLastSeparator(s).group);
}

std::string SuffixAfterSeparator(std::string_view s) {
    return std::string(splitAtLastSeparator(s).number);
}

std::string TrailingDigits(std::string_view s) {
    const auto lastNonDigit = std::find_if_not(s.rbegin(), s.rend(), IsDigitChar);
    return {lastNonDigit.base(), s.end()};
}

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

bool StrEqual(std::string_view a, std::string_view b) {
    return a == b;
}

EConvertError::EConvertError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid integer value") {}

std::int32_t StrToInt(std::string_view text) {
    // from_chars takes a minus sign but no plus sign, so a plus is dropped here; what follows
    // it must then start with a digit, or "+-5" would pass.
    std::string_view digits = text;
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.empty() || !IsDigitChar(digits.front())) {
            throw EConvertError(text);
        }
    }
    std::int32_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 10);
    if (error != std::errc{} || stop != end) {
        throw EConvertError(text);
    }
    return value;
}

} // namespace VestralToolkit
