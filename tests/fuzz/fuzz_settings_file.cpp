// The settings store's file: any bytes read as values or as a corrupt file with the bad line;
// values read back from the text they are written as.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::SettingsStore;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    SettingsStore::BadLine bad;
    auto values = SettingsStore::parse(text, &bad);
    if (!values) {
        if (bad.number < 1 || bad.reason.empty())
            __builtin_trap();
        return 0;
    }
    // Compared as text: a stored "nan" reads back as a NaN that equals nothing.
    std::string written = SettingsStore::format(*values);
    auto again = SettingsStore::parse(written);
    if (!again || SettingsStore::format(*again) != written)
        __builtin_trap();
    return 0;
}
