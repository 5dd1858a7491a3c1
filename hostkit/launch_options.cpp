/*
 * Reads the values of the launch options that hosts share, one function an option. Each checks the
 * text first and writes to the options only when it is good, so a refused value leaves the default
 * or the earlier value in place. The text returned on refusal is the reason that readOptions puts
 * into its problem list.
 */
#include "hostkit/launch_options.h"

#include "engine/decimal_text.h"
#include "engine/resources/picture_scale.h"
#include "engine/services/language.h"

namespace tumblekin::hostkit::launch {

namespace {

std::string quoted(const std::string& value) {
    return "'" + value + "'";
}

// A whole number of at least 1 into `count`.
std::string readCount(int& count, const std::string& value, const char* what) {
    // "0" parses but is below 1, so for the sprites it gives "'0' is not a sprite count".
    std::optional<int> n = engine::parseWhole<int>(value);
    if (!n || *n < 1)
        return quoted(value) + " is not " + what;
    count = *n;
    return "";
}

}  // namespace

std::string readLanguage(LaunchOptions& options, const std::string& value) {
    std::optional<std::string> code = engine::languageCode(value);
    if (!code)
        return quoted(value) + " is not a two-letter language code";
    options.language = *code;
    return "";
}

std::string readSeed(LaunchOptions& options, const std::string& value) {
    std::optional<std::uint32_t> seed = engine::parseWhole<std::uint32_t>(value);
    // Unlike the counts, 0 is accepted: it is a seed like any other, and unset is told by the
    // empty optional.
    if (!seed)
        return quoted(value) + " is not a whole number";
    options.seed = seed;
    return "";
}

std::string readBenchSprites(LaunchOptions& options, const std::string& value) {
    return readCount(options.benchSprites, value, "a sprite count");
}

std::string readBenchFrames(LaunchOptions& options, const std::string& value) {
    return readCount(options.benchFrames, value, "a frame count");
}

std::string readScale(LaunchOptions& options, const std::string& value) {
    std::optional<int> scale = engine::parseWhole<int>(value);
    if (!scale || !engine::isPictureScale(*scale))
        return quoted(value) + " is not a picture scale (1 or 2)";
    options.scale = scale;
    return "";
}

}  // namespace tumblekin::hostkit::launch
