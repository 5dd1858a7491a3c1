// Textures shared by name, purged when unused, kept alive by the sprites that show them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/nodes/sprite.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::logLines;

// Checks who owns a decoded picture and when it goes away. The cache keeps entries by name, while
// sprites hold the same textures through shared pointers, so dropping an entry and freeing a
// picture are separate events. Each test gets a fresh engine whose images are written in SetUp,
// loads by name or from encoded bytes, purges, then compares entry counts, byte totals and log
// lines. A second fixture adds a byte budget that counts pictures still alive, whether or not the
// cache lists them.
class TextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t.addImage("a.png", 10, 20);
        t.addImage("b.png", 4, 4);
    }
    engine::TextureCache& cache() { return t->textures(); }
    testing_support::TestEngine t;
};

TEST_F(TextureCacheTest, SameNameGivesTheSameTexture) {
    auto first = cache().load("a.png");
    auto second = cache().load("a.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->size, (engine::Size{10, 20}));
    EXPECT_EQ(cache().count(), 1u);
    // 10 x 20 pixels at 4 bytes each make 800 bytes, counted once although the name was loaded
    // twice.
    EXPECT_EQ(cache().bytesHeld(), 10u * 20u * 4u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsOnlyWhatSpritesShow) {
    auto shown = engine::Sprite::create("a.png");
    // The result is dropped at once, so the cache is the only holder of b.png and the purge below
    // may take it.
    cache().load("b.png");
    ASSERT_EQ(cache().count(), 2u);

    cache().removeUnusedTextures();
    EXPECT_TRUE(cache().contains("a.png"));
    EXPECT_FALSE(cache().contains("b.png"));
    EXPECT_EQ(cache().bytesHeld(), 10u * 20u * 4u);

    // Without the sprite nothing outside the cache holds a.png, so the second purge takes the
    // total from 800 bytes to 0.
    shown.reset();
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().count(), 0u);
    EXPECT_EQ(cache().bytesHeld(), 0u);
}

TEST_F(TextureCacheTest, RemoveAllLeavesSpritesTheirTextures) {
    auto sprite = engine::Sprite::create("a.png");
    auto before = sprite->texture();
    cache().removeAllTextures();
    EXPECT_EQ(cache().count(), 0u);
    // bytesHeld follows the cache's entries, not the textures alive: it reads 0 while the sprite
    // still has its picture.
    EXPECT_EQ(cache().bytesHeld(), 0u);
    ASSERT_TRUE(sprite->texture());
    EXPECT_EQ(sprite->texture(), before);
    EXPECT_EQ(sprite->contentSize(), (engine::Size{10, 20}));
}

TEST_F(TextureCacheTest, LostContextReachesTexturesOnlySpritesHold) {
    auto sprite = engine::Sprite::create("a.png");
    cache().removeAllTextures();  // now only the sprite holds a.png
    auto cached = cache().load("b.png");
    sprite->texture()->gpu = std::make_shared<int>(1);
    cached->gpu = std::make_shared<int>(2);

    // a.png has no cache entry any more, so a release that walked only the entries would leave its
    // gpu pointer set.
    cache().releaseGpuCopies();
    EXPECT_FALSE(sprite->texture()->gpu);
    EXPECT_FALSE(cached->gpu);
}

TEST_F(TextureCacheTest, MissingOrBrokenNameLogsOnceAndGivesNull) {
    // The stream is a temporary, so the file is flushed and closed before the first load reads it.
    std::ofstream(t.assets() / "text.png") << "not an image at all";
    // Six failed loads give two log lines, one for each name.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(cache().load("gone.png"));
        EXPECT_FALSE(cache().load("text.png"));
    }
    EXPECT_EQ(logLines(*t),
              (std::vector<std::string>{"texture: cannot load 'gone.png': no such file",
                                        "texture: cannot load 'text.png': not a PNG image"}));
    EXPECT_EQ(cache().count(), 0u);
}

TEST_F(TextureCacheTest, EncodedImagesAreKeptUnderTheirKey) {
    std::ifstream in(t.assets() / "b.png", std::ios::binary);
    std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    // The key names no file: the texture keeps the encoded bytes themselves and its path stays
    // empty.
    auto texture = cache().addEncoded("fx.plist#texture", png);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size, (engine::Size{4, 4}));
    EXPECT_EQ(texture->encoded, png);
    EXPECT_TRUE(texture->path.empty());
    EXPECT_EQ(cache().addEncoded("fx.plist#texture", png), texture);

    EXPECT_FALSE(cache().addEncoded("junk#texture", {1, 2, 3}));
    EXPECT_EQ(logLines(*t),
              (std::vector<std::string>{"texture: cannot load 'junk#texture': not a PNG image"}));
}

}  // namespace

namespace {

// The pictures alive may take a budget of decoded bytes. Three 10 x 10 pictures (400 bytes each)
// fit in 1200: a fourth first drops what nothing shows, and is refused, with one line, when
// everything alive is shown.
class TextureBudget : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
            t.addImage(name, 10, 10);
        // 20 x 20 x 4 is 1600 bytes, which cannot fit in 1200 even with nothing else alive.
        t.addImage("huge.png", 20, 20);
        cache().setBudget(1200);
    }
    engine::TextureCache& cache() { return t->textures(); }
    testing_support::TestEngine t;
};

TEST_F(TextureBudget, UnusedTexturesGoFirstToMakeRoom) {
    auto a = engine::Sprite::create("a.png");
    auto b = engine::Sprite::create("b.png");
    ASSERT_TRUE(cache().load("c.png"));  // held by the cache alone

    // a, b and c fill the 1200 bytes exactly. Dropping c leaves 800, and d brings the total back
    // to 1200, which is still within the budget.
    ASSERT_TRUE(cache().load("d.png"));
    EXPECT_FALSE(cache().contains("c.png"));
    EXPECT_TRUE(cache().contains("a.png"));
    EXPECT_EQ(cache().bytesAlive(), 1200u);
    EXPECT_TRUE(logLines(*t).empty());
}

TEST_F(TextureBudget, PastTheBudgetAPictureIsRefusedWithOneLine) {
    auto a = engine::Sprite::create("a.png");
    auto b = engine::Sprite::create("b.png");
    auto c = engine::Sprite::create("c.png");
    cache().removeAllTextures();  // sprites alone hold them: they still count

    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(cache().load("d.png"));
    EXPECT_EQ(logLines(*t),
              (std::vector<std::string>{"texture: cannot load 'd.png': its 400 bytes of pixels "
                                        "would pass the budget of 1200 bytes for pictures in "
                                        "memory (1200 bytes in use)"}));
    // A refused picture still gives a sprite to work with, only one without a texture.
    auto refused = engine::Sprite::create("d.png");
    EXPECT_FALSE(refused->texture());

    // This frees 400 of the 1200 bytes, so the name refused above now loads: an earlier refusal
    // does not stick.
    c.reset();
    EXPECT_TRUE(cache().load("d.png"));
    EXPECT_FALSE(cache().load("huge.png"));  // larger than the whole budget
}

}  // namespace
