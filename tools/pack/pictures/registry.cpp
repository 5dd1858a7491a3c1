/*
 * Finds the drawing rule for a file name and reads animation frames out of hints. findPicture
 * tries the rules family by family through matchPattern, which starts matchFrom at the beginning
 * of both strings and returns the numbers it collected. readFrame works on its own, and nothing is
 * kept between calls.
 */
#include "registry.h"

#include <cctype>

namespace tumblekin::pack {
namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Backtracking match of pattern[p..] against name[n..].
bool matchFrom(std::string_view pattern, std::size_t p, std::string_view name, std::size_t n,
               std::vector<int>& numbers) {
    while (p < pattern.size()) {
        const char c = pattern[p];
        // The shortest text is tried first, starting with none, so "*#.png" on "x12.png" yields 12
        // and not 2.
        if (c == '*') {
            for (std::size_t skip = n; skip <= name.size(); ++skip) {
                const std::size_t kept = numbers.size();
                if (matchFrom(pattern, p + 1, name, skip, numbers)) {
                    return true;
                }
                // A failed try may have added numbers. With "*#_#" on "1_a2_3" the first try
                // stores 1 before it fails at the "a"; without this the result would be 1, 2, 3
                // instead of 2, 3.
                numbers.resize(kept);
            }
            return false;
        }
        if (c == '#') {
            std::size_t end = n;
            while (end < name.size() && isDigit(name[end])) {
                ++end;
            }
            if (end == n) {
                return false;
            }
            // Numbers match greedily: "#_#" on "12_3" is 12 and 3.
            int value = 0;
            for (std::size_t i = n; i < end; ++i) {
                value = value * 10 + (name[i] - '0');
            }
            numbers.push_back(value);
            n = end;
            ++p;
            continue;
        }
        if (n >= name.size() || name[n] != c) {
            return false;
        }
        ++p;
        ++n;
    }
    return n == name.size();
}

}  // namespace

std::optional<std::vector<int>> matchPattern(std::string_view pattern, std::string_view name) {
    std::vector<int> numbers;
    if (!matchFrom(pattern, 0, name, 0, numbers)) {
        return std::nullopt;
    }
    return numbers;
}

std::optional<PictureMatch> findPicture(std::string_view fileName,
                                        std::span<const PictureFamily> families) {
    for (const PictureFamily& family : families) {
        for (const PictureRule& rule : family.rules) {
            if (auto numbers = matchPattern(rule.pattern, fileName)) {
                // The match points into the caller's families and rules, so those must outlive it.
                return PictureMatch{&family, &rule, std::move(*numbers)};
            }
        }
    }
    return std::nullopt;
}

void readFrame(std::string_view hint, int& frame, int& frames) {
    frame = 1;
    frames = 1;
    const std::size_t at = hint.find("frame ");
    if (at == std::string_view::npos) {
        return;
    }
    int values[2] = {0, 0};
    std::size_t i = at + 6;
    for (int k = 0; k < 2; ++k) {
        while (i < hint.size() && isDigit(hint[i])) {
            values[k] = values[k] * 10 + (hint[i] - '0');
            ++i;
        }
        if (k == 0) {
            if (hint.substr(i, 4) != " of ") {
                return;
            }
            i += 4;
        }
    }
    // "frame 3 of 8" gives 3 and 8, while "frame 0 of 4" and "frame 5 of 4" leave 1 of 1.
    if (values[0] >= 1 && values[1] >= values[0]) {
        frame = values[0];
        frames = values[1];
    }
}

}  // namespace tumblekin::pack
