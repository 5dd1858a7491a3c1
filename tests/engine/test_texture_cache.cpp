// Textures shared by name, purged when unused, kept alive by the sprites that show them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/nodes/sprite.h"
#include "tests/support/test_engine.h"

namespace {

using testing_support::logLines;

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
    EXPECT_EQ(cache().bytesHeld(), 10u * 20u * 4u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsOnlyWhatSpritesShow) {
    auto shown = engine::Sprite::create("a.png");
    cache().load("b.png");
    ASSERT_EQ(cache().count(), 2u);

    cache().removeUnusedTextures();
    EXPECT_TRUE(cache().contains("a.png"));
    EXPECT_FALSE(cache().contains("b.png"));
    EXPECT_EQ(cache().bytesHeld(), 10u * 20u * 4u);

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

    cache().releaseGpuCopies();
    EXPECT_FALSE(sprite->texture()->gpu);
    EXPECT_FALSE(cached->gpu);
}

TEST_F(TextureCacheTest, MissingOrBrokenNameLogsOnceAndGivesNull) {
    std::ofstream(t.assets() / "text.png") << "not an image at all";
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
    auto refused = engine::Sprite::create("d.png");
    EXPECT_FALSE(refused->texture());

    c.reset();
    EXPECT_TRUE(cache().load("d.png"));
    EXPECT_FALSE(cache().load("huge.png"));  // larger than the whole budget
}

}  // namespace

namespace {

using testing_support::writePng;

// Pictures at 2x live in the asset folder's 2x/ under the same names, with twice the pixels each
// way. a.png is 10 x 20 points: 20 x 40 pixels at 2x.
struct TwoScalePack {
    TwoScalePack() {
        t.addImage("a.png", 10, 20);
        writePng(t.assets() / "2x" / "a.png", 20, 40);
    }
    engine::TextureCache& cache() { return t->textures(); }
    testing_support::TestEngine t;
};

TEST(PictureScale, A2xPictureKeepsItsSizeInPointsAndCountsItsPixels) {
    TwoScalePack pack;
    pack.cache().setPictureScale(2);
    ASSERT_EQ(pack.cache().pictureScale(), 2);
    auto sprite = engine::Sprite::create("a.png");
    const auto& texture = sprite->texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->path, pack.t.assets() / "2x" / "a.png");
    EXPECT_EQ(texture->scale, 2);
    EXPECT_EQ(texture->size, (engine::Size{10, 20}));
    EXPECT_EQ(texture->pixels(), (engine::Size{20, 40}));
    EXPECT_EQ(sprite->contentSize(), (engine::Size{10, 20}));
    EXPECT_EQ(pack.cache().bytesAlive(), 20u * 40u * 4u);
    EXPECT_TRUE(logLines(*pack.t).empty());
}

// The 1x picture stands in, with one line a name, for a 2x one that cannot be shown.
TEST(PictureScale, The1xPictureStandsInForA2xOneThatCannotBeShown) {
    const struct {
        const char* what;
        void (*spoil)(TwoScalePack&);
        const char* line;
    } cases[] = {
        {"missing", [](TwoScalePack& p) { std::filesystem::remove(p.t.assets() / "2x/a.png"); },
         "texture: 'a.png' shows at 1x (its 2x picture: no such file)"},
        {"broken",
         [](TwoScalePack& p) { std::ofstream(p.t.assets() / "2x/a.png") << "not a picture"; },
         "texture: 'a.png' shows at 1x (its 2x picture: not a PNG image)"},
        {"too large", [](TwoScalePack& p) { p.cache().setLargestSide(32); },
         "texture: 'a.png' shows at 1x (its 2x picture: its 20 x 40 pixels are more than the 32 a "
         "side the renderer holds)"},
        {"over the budget", [](TwoScalePack& p) { p.cache().setBudget(1000); },
         "texture: 'a.png' shows at 1x (its 2x picture: its 3200 bytes of pixels would pass the "
         "budget of 1000 bytes for pictures in memory)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TwoScalePack pack;
        pack.cache().setPictureScale(2);
        c.spoil(pack);
        for (int i = 0; i < 2; ++i) {
            auto texture = pack.cache().load("a.png");
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->scale, 1);
            EXPECT_EQ(texture->size, (engine::Size{10, 20}));
            pack.cache().removeAllTextures();  // asked again: said once
        }
        EXPECT_EQ(logLines(*pack.t), std::vector<std::string>{c.line});
    }
}

TEST(PictureScale, WithoutA2xFolderPicturesStayAt1xWithOneLine) {
    TwoScalePack pack;
    std::filesystem::remove_all(pack.t.assets() / "2x");
    pack.cache().setPictureScale(2);
    EXPECT_EQ(pack.cache().pictureScale(), 1);
    EXPECT_EQ(pack.cache().load("a.png")->scale, 1);
    EXPECT_EQ(
        logLines(*pack.t),
        (std::vector<std::string>{"texture: the asset folder has no 2x pictures (" +
                                  (pack.t.assets() / "2x").string() + "); pictures show at 1x"}));
}

// A new surface of another density: what is shown keeps its pictures, what loads next gets the
// new scale.
TEST(PictureScale, AScaleChangeReachesPicturesLoadedAfterIt) {
    TwoScalePack pack;
    auto before = engine::Sprite::create("a.png");
    pack.cache().setPictureScale(2);
    auto after = engine::Sprite::create("a.png");
    EXPECT_EQ(before->texture()->scale, 1);
    EXPECT_EQ(after->texture()->scale, 2);
    EXPECT_EQ(before->contentSize(), after->contentSize());
    pack.cache().setPictureScale(1);
    EXPECT_EQ(pack.cache().load("a.png")->scale, 1);
}

}  // namespace
