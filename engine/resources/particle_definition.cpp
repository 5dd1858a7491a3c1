/*
 * Builds a ParticleDefinition from an XML property list. The loader reads the file whole and
 * passes it to the parser, which walks the key and value elements of the top dictionary: numbers
 * go through a table of setters, and an embedded texture is base64-decoded and then inflated. The
 * first bad entry ends the parse with nullopt and a reason, so a half-filled definition never gets
 * out. The particle limits and the derived emission rate wait until the walk is over, because keys
 * may come in any order.
 */
#include "engine/resources/particle_definition.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/decimal_text.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

using Def = ParticleDefinition;

float toFloat(double v) {
    return static_cast<float>(v);
}

// Whole-number keys: out-of-range values are pinned rather than overflowing the cast.
int toInt(double v) {
    // std::clamp would let a NaN through, and casting that to int is undefined. Finite values lose
    // their fraction, so 1.9 becomes 1, and 3e9 is pinned to INT_MAX.
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(v, double{INT_MIN}, double{INT_MAX}));
}

// Taking the member as a template argument makes each instantiation a plain function, which fits
// the pointer in NumberKey without any captured state. The field's own type picks the conversion.
template <auto Member>
void store(Def& d, double v) {
    using Field = std::remove_reference_t<decltype(d.*Member)>;
    if constexpr (std::is_same_v<Field, int>) {
        d.*Member = toInt(v);
    } else {
        d.*Member = toFloat(v);
    }
}

// One numeric key of the file and where its value goes.
struct NumberKey {
    // Compared exactly, including case.
    const char* name;
    void (*store)(Def&, double);
};

// Built on the first call and kept until the program ends. Names on the left are those of the file
// and can differ from the field, as particleLifespan does from lifespan. Parts of a nested field,
// such as gravity.x, use a lambda because a member pointer cannot reach them. A numeric key left
// out of this table is skipped by the parser without an error.
const std::vector<NumberKey>& numberKeys() {
    static const std::vector<NumberKey> keys = {
        {"maxParticles", store<&Def::maxParticles>},
        {"duration", store<&Def::duration>},
        {"emissionRate", store<&Def::emissionRate>},
        {"emitterType", store<&Def::emitterType>},
        {"angle", store<&Def::angle>},
        {"angleVariance", store<&Def::angleVariance>},
        {"speed", store<&Def::speed>},
        {"speedVariance", store<&Def::speedVariance>},
        {"particleLifespan", store<&Def::lifespan>},
        {"particleLifespanVariance", store<&Def::lifespanVariance>},
        {"gravityx", [](Def& d, double v) { d.gravity.x = toFloat(v); }},
        {"gravityy", [](Def& d, double v) { d.gravity.y = toFloat(v); }},
        {"sourcePositionVariancex",
         [](Def& d, double v) { d.sourcePositionVariance.x = toFloat(v); }},
        {"sourcePositionVariancey",
         [](Def& d, double v) { d.sourcePositionVariance.y = toFloat(v); }},
        {"radialAcceleration", store<&Def::radialAcceleration>},
        {"radialAccelVariance", store<&Def::radialAccelVariance>},
        {"tangentialAcceleration", store<&Def::tangentialAcceleration>},
        {"tangentialAccelVariance", store<&Def::tangentialAccelVariance>},
        {"maxRadius", store<&Def::maxRadius>},
        {"maxRadiusVariance", store<&Def::maxRadiusVariance>},
        {"minRadius", store<&Def::minRadius>},
        {"rotatePerSecond", store<&Def::rotatePerSecond>},
        {"rotatePerSecondVariance", store<&Def::rotatePerSecondVariance>},
        {"startColorRed", [](Def& d, double v) { d.startColor.r = toFloat(v); }},
        {"startColorGreen", [](Def& d, double v) { d.startColor.g = toFloat(v); }},
        {"startColorBlue", [](Def& d, double v) { d.startColor.b = toFloat(v); }},
        {"startColorAlpha", [](Def& d, double v) { d.startColor.a = toFloat(v); }},
        {"startColorVarianceRed", [](Def& d, double v) { d.startColorVariance.r = toFloat(v); }},
        {"startColorVarianceGreen", [](Def& d, double v) { d.startColorVariance.g = toFloat(v); }},
        {"startColorVarianceBlue", [](Def& d, double v) { d.startColorVariance.b = toFloat(v); }},
        {"startColorVarianceAlpha", [](Def& d, double v) { d.startColorVariance.a = toFloat(v); }},
        {"finishColorRed", [](Def& d, double v) { d.finishColor.r = toFloat(v); }},
        {"finishColorGreen", [](Def& d, double v) { d.finishColor.g = toFloat(v); }},
        {"finishColorBlue", [](Def& d, double v) { d.finishColor.b = toFloat(v); }},
        {"finishColorAlpha", [](Def& d, double v) { d.finishColor.a = toFloat(v); }},
        {"finishColorVarianceRed", [](Def& d, double v) { d.finishColorVariance.r = toFloat(v); }},
        {"finishColorVarianceGreen",
         [](Def& d, double v) { d.finishColorVariance.g = toFloat(v); }},
        {"finishColorVarianceBlue", [](Def& d, double v) { d.finishColorVariance.b = toFloat(v); }},
        {"finishColorVarianceAlpha",
         [](Def& d, double v) { d.finishColorVariance.a = toFloat(v); }},
        {"startParticleSize", store<&Def::startSize>},
        {"startParticleSizeVariance", store<&Def::startSizeVariance>},
        {"finishParticleSize", store<&Def::finishSize>},
        {"finishParticleSizeVariance", store<&Def::finishSizeVariance>},
        {"rotationStart", store<&Def::rotationStart>},
        {"rotationStartVariance", store<&Def::rotationStartVariance>},
        {"rotationEnd", store<&Def::rotationEnd>},
        {"rotationEndVariance", store<&Def::rotationEndVariance>},
        {"blendFuncSource", [](Def& d, double v) { d.blend.src = toInt(v); }},
        {"blendFuncDestination", [](Def& d, double v) { d.blend.dst = toInt(v); }},
    };
    return keys;
}

// The pointer stays valid after the call, since it points into the static table. Null means the
// key is not a numeric one, which is not an error in itself.
const NumberKey* findNumberKey(std::string_view name) {
    for (const NumberKey& key : numberKeys()) {
        if (name == key.name)
            return &key;
    }
    return nullptr;
}

std::optional<ParticleDefinition> fail(std::string* error, std::string reason) {
    if (error != nullptr)
        *error = std::move(reason);
    return std::nullopt;
}

// The result is a view into the given text, so that text must outlive it. Text of nothing but
// white space gives an empty view.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Null is accepted because GetText returns it for an element without text; that and blank text
// both give nullopt. One leading plus is dropped, so " +1.5 " reaches parseDouble as "1.5".
std::optional<double> parseNumber(const char* text) {
    std::string_view digits = trimmed(text == nullptr ? "" : text);
    if (digits.empty())
        return std::nullopt;
    if (digits.front() == '+')
        digits.remove_prefix(1);
    std::optional<double> value = parseDouble(digits);
    // "nan" and "inf" read as numbers too, but no effect can be drawn from them.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// Each character adds six bits, and a byte is taken out as soon as eight are there. For "TWFu", T
// (19) and W (22) make 1238 with 12 bits; shifting right by 4 gives 77, the letter M, and four
// bits wait for the next character. Fewer than eight bits left at the end are dropped, so missing
// padding is accepted. Empty text gives an empty vector, not a failure.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    bool ended = false;
    for (char c : text) {
        int value = -1;
        if (c >= 'A' && c <= 'Z')
            value = c - 'A';
        else if (c >= 'a' && c <= 'z')
            value = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            value = c - '0' + 52;
        else if (c == '+')
            value = 62;
        else if (c == '/')
            value = 63;
        else if (c == '=') {
            // After the first '=' only further '=' or white space may follow; a data character
            // then fails the whole text.
            ended = true;
            continue;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;  // files wrap lines
        if (value < 0 || ended)
            return std::nullopt;
        // Old bits may run off the top of the buffer without harm, as at most 12 of the lowest
        // bits are still wanted.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xff));
        }
    }
    return out;
}

// Kept apart so that readStringKey can name the right reason. Data that is cut short or damaged
// also counts as NotCompressed.
enum class InflateFailure { NotCompressed, TooLarge };

// Inflates gzip or zlib data (15 + 32 lets zlib tell the two apart by their header), stopping
// once the output would pass kMaxEmbeddedImageBytes: a stream of zeros inflates a thousand
// times, so a small file could otherwise ask for gigabytes.
std::variant<std::vector<std::uint8_t>, InflateFailure> inflateImage(
    const std::vector<std::uint8_t>& packed) {
    // Zeroed because inflateInit2 reads the allocator and input fields; null allocators select
    // zlib's own.
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return InflateFailure::NotCompressed;
    // zlib declares its input pointer without const, though inflate only reads from it.
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    std::vector<std::uint8_t> out;
    std::array<std::uint8_t, 16384> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Leaves the loop rather than the function, so that inflateEnd below still frees zlib's
        // state.
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        std::size_t made = chunk.size() - stream.avail_out;
        // Tested before the chunk is appended, so the output never grows past the limit; exactly
        // the limit is still accepted. This early return has to free the stream itself.
        if (out.size() + made > kMaxEmbeddedImageBytes) {
            inflateEnd(&stream);
            return InflateFailure::TooLarge;
        }
        out.insert(out.end(), chunk.data(), chunk.data() + made);
        // Room left in the chunk means zlib has nothing more to give for this input. A full chunk
        // may leave output waiting inside zlib even with no input left, so in that case the loop
        // must go round again.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_BUF_ERROR;  // the data stops before the end of the stream
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return InflateFailure::NotCompressed;
    return out;
}

bool isNumberElement(std::string_view tag) {
    return tag == "real" || tag == "integer";
}

// The top dictionary: under <plist>, or the document's root itself.
const XMLElement* topDictionary(const tinyxml2::XMLDocument& doc) {
    // A null result covers an empty document, a root of another name and a <plist> without a
    // <dict>, which the parser reports alike.
    const XMLElement* root = doc.RootElement();
    if (root == nullptr)
        return nullptr;
    if (std::string_view(root->Name()) == "dict")
        return root;
    if (std::string_view(root->Name()) == "plist")
        return root->FirstChildElement("dict");
    return nullptr;
}

// The counterpart of fail for functions that return bool.
bool failed(std::string* error, std::string reason) {
    if (error != nullptr)
        *error = std::move(reason);
    return false;
}

// Stores a string key; false (with the reason) when embedded image data cannot be decoded.
bool readStringKey(Def& def, std::string_view key, const XMLElement& value, std::string* error) {
    // The view points into text owned by the XML document, which is why the file name is copied
    // into a string below.
    std::string_view content = trimmed(value.GetText() == nullptr ? "" : value.GetText());
    if (key == "textureFileName") {
        def.textureFileName = std::string(content);
        return true;
    }
    // textureImageData: base64 of the compressed image file; empty when the file is named instead.
    if (content.empty())
        return true;
    // Decoding and inflating fail separately, and def.textureImage is set only after both have
    // succeeded.
    auto packed = decodeBase64(content);
    if (!packed)
        return failed(error, "textureImageData is not valid base64");
    auto image = inflateImage(*packed);
    if (auto* failure = std::get_if<InflateFailure>(&image)) {
        if (*failure == InflateFailure::TooLarge) {
            return failed(error, "textureImageData inflates to more than " +
                                     std::to_string(kMaxEmbeddedImageBytes >> 20) +
                                     " MiB, the most an embedded image may take");
        }
        return failed(error, "textureImageData is not gzip or zlib compressed data");
    }
    def.textureImage = std::move(std::get<std::vector<std::uint8_t>>(image));
    return true;
}

}  // namespace

std::optional<ParticleDefinition> parseParticleDefinition(const std::string& xml,
                                                          std::string* error) {
    // Owns every element and text used below, so it must live until the walk is done.
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        return fail(error, std::string("malformed XML: ") + doc.ErrorStr());
    }
    const XMLElement* dict = topDictionary(doc);
    if (dict == nullptr)
        return fail(error, "no top-level <dict>");

    ParticleDefinition def;
    bool hasEmissionRate = false;
    // Elements come in pairs, and one pass handles both: the body moves keyElement on to the
    // value, and the loop step then goes to the next key. Given key, real, key, string, the body
    // runs twice.
    for (const XMLElement* keyElement = dict->FirstChildElement(); keyElement != nullptr;
         keyElement = keyElement->NextSiblingElement()) {
        if (std::string_view(keyElement->Name()) != "key") {
            return fail(error, std::string("expected <key>, found <") + keyElement->Name() + ">");
        }
        // A <key> without text becomes an empty name, which matches nothing below, so its value is
        // skipped.
        std::string key = keyElement->GetText() == nullptr ? "" : keyElement->GetText();
        const XMLElement* value = keyElement->NextSiblingElement();
        // Catches a key followed directly by another key. Without it the second key would be taken
        // as a value, and the pairs after it would be out of step.
        if (value == nullptr || std::string_view(value->Name()) == "key") {
            return fail(error, "key '" + key + "' has no value");
        }
        // Must happen for skipped keys too, or the next pass would meet a value where it expects a
        // <key>.
        keyElement = value;
        std::string_view tag = value->Name();

        // When a key is repeated, the later value overwrites the earlier one.
        if (const NumberKey* number = findNumberKey(key)) {
            if (!isNumberElement(tag)) {
                return fail(error,
                            "key '" + key + "' needs a number, found <" + std::string(tag) + ">");
            }
            auto parsed = parseNumber(value->GetText());
            if (!parsed) {
                const char* text = value->GetText();
                return fail(error, "key '" + key + "' has a bad number '" +
                                       (text == nullptr ? "" : text) + "'");
            }
            number->store(def, *parsed);
            // Remembers that the key was present, not its value, so an explicit emissionRate of 0
            // is kept and not replaced below.
            hasEmissionRate = hasEmissionRate || key == "emissionRate";
        } else if (key == "textureFileName" || key == "textureImageData") {
            if (tag != "string") {
                return fail(error,
                            "key '" + key + "' needs a <string>, found <" + std::string(tag) + ">");
            }
            // The reason has already been written to error by readStringKey.
            if (!readStringKey(def, key, *value, error))
                return std::nullopt;
        }
        // Other keys (names of the editor, flags we do not use) are skipped.
    }

    // Both limits look at the stored int. A huge number in the file was pinned by toInt, so 1e12
    // is refused by the second check with 2147483647 in the message.
    if (def.maxParticles <= 0)
        return fail(error, "maxParticles must be positive");
    if (def.maxParticles > kMaxParticles) {
        return fail(error, "maxParticles " + std::to_string(def.maxParticles) +
                               " is more than the " + std::to_string(kMaxParticles) +
                               " particles a system may hold");
    }
    // With 300 particles and a lifespan of 2 this gives 150 a second. A lifespan of zero or less
    // would divide by zero or turn the rate negative, so the particle count itself is used as the
    // rate.
    if (!hasEmissionRate) {
        // Enough particles a second to keep the pool full over one lifetime.
        def.emissionRate = def.lifespan > 0 ? static_cast<float>(def.maxParticles) / def.lifespan
                                            : static_cast<float>(def.maxParticles);
    }
    return def;
}

std::optional<ParticleDefinition> loadParticleDefinition(const std::filesystem::path& path,
                                                         std::string* error) {
    std::error_code ec;
    // A directory or a failed query ends here as well, with the same reason as a missing file.
    if (!std::filesystem::is_regular_file(path, ec))
        return fail(error, "no such file");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(error, "cannot open the file");
    // The text is held in memory as a whole because the parser takes a complete string. An empty
    // file passes through as an empty string, and the XML parser is what rejects it.
    std::ostringstream content;
    content << in.rdbuf();
    return parseParticleDefinition(content.str(), error);
}

}  // namespace engine
