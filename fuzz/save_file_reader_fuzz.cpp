// libFuzzer target for the save-file reader. No text may crash it, and whatever it takes must be
// a save that writes back to a text reading as the same save.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "shell/save_file_format.h"

using game::SaveFileFormat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    auto read = SaveFileFormat::read(text);
    if (read) {
        for (int stars : read->stars)
            if (stars < 0 || stars > SaveFileFormat::MAX_STARS) __builtin_trap();
        std::string written = SaveFileFormat::write(*read);
        auto again = SaveFileFormat::read(written);
        if (!again || !(*again == *read)) __builtin_trap();
        if (SaveFileFormat::unlock_count_of(written) != read->unlock_count) __builtin_trap();
    }

    (void)SaveFileFormat::unlock_count_of(text);
    std::string ascii = SaveFileFormat::from_ascii(std::vector<uint8_t>(data, data + size));
    if (SaveFileFormat::to_ascii(ascii).size() != size) __builtin_trap();
    return 0;
}
