// A number that depends only on a text (FNV-1a), so that colours and tones drawn from a file
// name are the same on every run and every machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace tumblekin::placeholder {

constexpr std::uint32_t stableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace tumblekin::placeholder
