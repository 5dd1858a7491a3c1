/*
 * Gives a test an engine of its own: scratch folders, PNG fixtures encoded by hand, textures
 * filled in directly, and an engine wired to a recording host. The one-colour overloads forward to
 * the pixel-function ones, so a single encoder makes every image. In TestEngine the folders are
 * built before the engine that is given them and outlive it, because members are built in
 * declaration order and destroyed in reverse.
 */
#include "tests/support/test_engine.h"

#include <zlib.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

// Copies the texts out, so the result stays as it was while later events are recorded.
std::vector<std::string> logLines(engine::Engine& engine) {
    std::vector<std::string> lines;
    for (const auto& event : engine.events().ofKind("log"))
        lines.push_back(event.text("text"));
    return lines;
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter keeps folders
    // within one program apart: process 123 gets "tumblekin-test-123-0", then
    // "tumblekin-test-123-1".
    path_ = fs::temp_directory_path() /
            ("tumblekin-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a run that ended early may have left a folder of this name; its
    // files must not leak into this test.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code a failed removal is ignored; a throw from a destructor would end the
    // whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

namespace {

// Appends the highest byte first, the order PNG uses: 0x01020304 becomes 1, 2, 3, 4.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data, so those two
// are joined in body first. The type must have at least four characters.
void putChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    putU32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

}  // namespace

void writePng(const fs::path& file, int width, int height, std::uint32_t rgba) {
    writePng(file, width, height, [rgba](int, int) { return rgba; });
}

void writePng(const fs::path& file, int width, int height,
              const std::function<std::uint32_t(int x, int y)>& pixel) {
    std::vector<std::uint8_t> raw;
    // A row is one filter byte and four bytes per pixel, so a 2 x 3 image takes 3 * (2 * 4 + 1) =
    // 27 bytes.
    raw.reserve(static_cast<std::size_t>(height) * (width * 4 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgba = pixel(x, y);
            for (int shift = 24; shift >= 0; shift -= 8)
                raw.push_back(static_cast<std::uint8_t>(rgba >> shift));
        }
    }
    // This is the worst-case size; compress replaces it with the real one, and the resize then
    // cuts the unused tail, which must not end up in the chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putU32(header, static_cast<std::uint32_t>(width));
    putU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", packed);
    putChunk(png, "IEND", {});
    // Lets a fixture's name contain folders that do not exist yet.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

std::shared_ptr<engine::Texture> fixtureTexture(const fs::path& folder, const std::string& name,
                                                int width, int height, std::uint32_t rgba) {
    return fixtureTexture(folder, name, width, height, [rgba](int, int) { return rgba; });
}

std::shared_ptr<engine::Texture> fixtureTexture(
    const fs::path& folder, const std::string& name, int width, int height,
    const std::function<std::uint32_t(int x, int y)>& pixel) {
    // The texture's size comes from the same arguments as the file, so the two agree without
    // reading the image back.
    writePng(folder / name, width, height, pixel);
    auto t = std::make_shared<engine::Texture>();
    t->name = name;
    t->path = folder / name;
    t->size = {static_cast<float>(width), static_cast<float>(height)};
    return t;
}

std::shared_ptr<engine::Texture> missingTexture(const fs::path& folder, engine::Size size) {
    auto t = std::make_shared<engine::Texture>();
    t->name = "nowhere.png";
    t->path = folder / "nowhere.png";
    t->size = size;
    return t;
}

// The bytes are held in the texture itself and its path stays unset, so no file is involved.
std::shared_ptr<engine::Texture> brokenTexture(const std::string& name,
                                               std::vector<std::uint8_t> bytes, engine::Size size) {
    auto t = std::make_shared<engine::Texture>();
    t->name = name;
    t->encoded = std::move(bytes);
    t->size = size;
    return t;
}

namespace {

// Runs inside TestEngine's initializer list, so it works from its arguments alone and touches no
// member of the object being built.
std::unique_ptr<engine::Engine> makeEngine(const TestEngineOptions& o, const fs::path& assets,
                                           const fs::path& writable) {
    engine::EngineConfig config;
    config.assetDir = assets;
    config.writableDir = writable;
    config.seed = o.seed;
    config.language = o.language;
    config.host = std::make_unique<engine::RecordingHostBackend>(o.missingHostMethods);
    config.echoLog = engine::LogEcho::None;
    return std::make_unique<engine::Engine>(std::move(config));
}

}  // namespace

// A folder named in the options is used in place: addImage writes into it and nothing here removes
// it afterwards. The temporary asset folder is made either way.
TestEngine::TestEngine(TestEngineOptions options)
    : assets_(options.assetDir.empty() ? assetDir_.path() : options.assetDir),
      engine_(makeEngine(options, assets_, writableDir_.path())),
      sim(*engine_) {}

}  // namespace testing_support
