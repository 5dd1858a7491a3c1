// Particle systems on stage: emission over simulated time with a seed, duration, free
// positioning, textures, and the empty system that a missing or broken file gives.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/nodes/particle_system.h"
#include "engine/nodes/scene.h"
#include "engine/render/draw_list.h"
#include "tests/engine/embedded_image.h"
#include "tests/support/test_engine.h"

namespace {

// Writes small plist definitions into a test engine's asset folder, builds particle systems from
// them, runs simulated time, and checks both the live particle count and the ParticlesDraw
// commands collected from the director. The fixture's show() puts one system on a running scene
// and returns a raw pointer, while drawn() picks the particle commands out of the draw list. The
// scene owns the systems, so such a pointer is good only while its node exists. Entries are joined
// as plain text, so a test can override a key by appending it again after a shared definition.
std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n" + entries +
           "</dict></plist>\n";
}

// 20 particles a second, each living 1 s, thrown upwards with some spread.
const std::string kFountain = R"(
    <key>maxParticles</key><integer>50</integer>
    <key>emissionRate</key><real>20</real>
    <key>particleLifespan</key><real>1</real>
    <key>duration</key><real>-1</real>
    <key>angle</key><real>90</real><key>angleVariance</key><real>30</real>
    <key>speed</key><real>100</real><key>speedVariance</key><real>20</real>
    <key>gravityy</key><real>-50</real>
    <key>startParticleSize</key><real>10</real><key>finishParticleSize</key><real>2</real>
    <key>startColorAlpha</key><real>1</real><key>finishColorAlpha</key><real>0</real>
    <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
)";

// Particles that stay where they are born.
const std::string kStill = R"(
    <key>maxParticles</key><integer>100</integer>
    <key>emissionRate</key><real>10</real>
    <key>particleLifespan</key><real>5</real>
)";

// Each test gets a fresh TestEngine. The dot reaches the harness (t.sim, t.assets()), while the
// arrow reaches the engine it runs (t->director()).
class ParticlesOnStage : public ::testing::Test {
  protected:
    // Puts a system on a new scene and makes that scene the running one. A second call in the same
    // test starts another scene, so don't rely on the earlier pointer after it.
    engine::ParticleSystem* show(const std::string& file, const std::string& entries,
                                 engine::Vec2 at = {200, 300}) {
        // Empty entries leave the file unwritten, which is how a test asks for a missing file. The
        // stream is a temporary, so it is flushed and closed at the end of this statement, before
        // create() reads the file.
        if (!entries.empty())
            std::ofstream(t.assets() / file) << plist(entries);
        auto scene = engine::Scene::create();
        auto system = engine::ParticleSystem::create(file);
        EXPECT_TRUE(system) << "a particle system is made whatever the file holds";
        system->setPosition(at);
        // The scene takes ownership here; the raw pointer is kept because the unique_ptr is empty
        // after the move.
        auto* raw = scene->addChild(std::move(system));
        t->director().runWithScene(std::move(scene));
        return raw;
    }
    // Returns copies, since the draw list they come from is local. A system without particles adds
    // no command, so an empty result is what the tests expect of an empty or finished system.
    std::vector<engine::ParticlesDraw> drawn() {
        engine::DrawList list;
        t->director().collectDrawList(list);
        std::vector<engine::ParticlesDraw> out;
        for (const auto& command : list.commands()) {
            if (auto* p = std::get_if<engine::ParticlesDraw>(&command))
                out.push_back(*p);
        }
        return out;
    }
    std::vector<std::string> logLines() { return testing_support::logLines(t.get()); }
    testing_support::TestEngine t;
};

// At 20 births a second, 0.5 s gives 10 particles, or 9 if the last birth falls just past the
// final frame. Later the count settles at 20 x 1 s = 20, below maxParticles (50), so here it is
// the lifespan that holds it steady.
TEST_F(ParticlesOnStage, EmitsAtItsRateUntilThePoolIsFull) {
    auto* system = show("fountain.plist", kFountain);
    t.sim.wait(0.5);
    EXPECT_GE(system->particleCount(), 9u);
    EXPECT_LE(system->particleCount(), 10u);
    t.sim.wait(3);
    // Births balance deaths once the first ones die: rate x life.
    EXPECT_GE(system->particleCount(), 19u);
    EXPECT_LE(system->particleCount(), 20u);

    auto draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].blend, (engine::BlendFunc{770, 1}));
    ASSERT_EQ(draws[0].particles.size(), system->particleCount());
    // The definition gives no variance for size or alpha, so each value must lie between its start
    // and finish: size from 10 down to 2, alpha from 1 down to 0.
    for (const auto& quad : draws[0].particles) {
        EXPECT_GE(quad.size, 2.0f);
        EXPECT_LE(quad.size, 10.0f);
        EXPECT_GE(quad.color.a, 0.0f);
        EXPECT_LE(quad.color.a, 1.0f);
    }
}

TEST_F(ParticlesOnStage, StopsEmittingAfterItsDurationAndEmptiesWhenTheLastOneDies) {
    // The shared definition already holds a duration of -1. The test relies on the later entry
    // winning.
    auto* system = show("burst.plist", kFountain + "<key>duration</key><real>0.5</real>");
    t.sim.wait(0.4);
    EXPECT_TRUE(system->isActive());
    t.sim.wait(0.2);
    EXPECT_FALSE(system->isActive());
    const std::size_t left = system->particleCount();
    EXPECT_GT(left, 0u);
    t.sim.wait(1.1);
    EXPECT_EQ(system->particleCount(), 0u);
    EXPECT_TRUE(drawn().empty());
}

// Three siblings differ in one respect each: a burst without the flag, a burst with it, and an
// endless system with it. Only the second may leave the scene.
TEST_F(ParticlesOnStage, AFinishedBurstTakesItselfOffItsParentWhenAskedTo) {
    auto* kept = show("burst.plist", kFountain + "<key>duration</key><real>0.5</real>");
    engine::Node* scene = kept->parent();
    // This reads the burst.plist that show() wrote above, so the two bursts differ only in the
    // flag.
    auto* removed = scene->addChild(engine::ParticleSystem::create("burst.plist"));
    removed->setAutoRemoveOnFinish(true);
    std::ofstream(t.assets() / "fountain.plist") << plist(kFountain);
    auto* endless = scene->addChild(engine::ParticleSystem::create("fountain.plist"));
    endless->setAutoRemoveOnFinish(true);
    // At 1.0 s emission has been over for half a second, but particles born near 0.5 s live until
    // about 1.5 s. Removal must wait for them, so all three children are still there; at 2.0 s the
    // burst is empty and gone.
    t.sim.wait(1.0);
    EXPECT_EQ(scene->children().size(), 3u) << "stopped emitting, but particles still fly";
    t.sim.wait(1.0);
    // From here on the removed pointer must not be used, so the checks go through the other two.
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(scene->children().size(), 2u);
    EXPECT_EQ(scene->children()[0], kept) << "a burst not asked to go stays, empty";
    EXPECT_EQ(kept->particleCount(), 0u);
    EXPECT_EQ(scene->children()[1], endless) << "an endless system never finishes";
    t.sim.frames(1);  // the removed one is destroyed at the start of the next frame
}

// The definition has no speed, gravity or variance, so a particle's position is exactly the
// emitter's position at its birth. With a life of 5 s none dies within the 1 s simulated, so the
// first particles keep their indices.
TEST_F(ParticlesOnStage, ParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
    auto* system = show("still.plist", kStill, {100, 100});
    t.sim.wait(0.5);
    const std::size_t early = system->particleCount();
    ASSERT_GT(early, 0u);
    system->setPosition(500, 600);
    t.sim.wait(0.5);

    auto draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    const auto& quads = draws[0].particles;
    // At least one birth must follow the move, or the second position would go unchecked.
    ASSERT_GT(quads.size(), early);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        // Quads come oldest first: indices below the earlier count were born at the first
        // position, the rest at the second.
        engine::Vec2 expected = i < early ? engine::Vec2{100, 100} : engine::Vec2{500, 600};
        EXPECT_EQ(quads[i].position, expected) << "particle " << i;
    }
}

// Builds a whole engine for each call, so the seed is the only thing that differs between runs.
// The positions are copied out and outlive that engine.
std::vector<engine::Vec2> positionsAfterOneSecond(std::uint32_t seed) {
    testing_support::TestEngineOptions o;
    o.seed = seed;
    testing_support::TestEngine t(o);
    std::ofstream(t.assets() / "fountain.plist") << plist(kFountain);
    auto scene = engine::Scene::create();
    scene->addChild(engine::ParticleSystem::create("fountain.plist"))->setPosition(512, 100);
    t->director().runWithScene(std::move(scene));
    t.sim.wait(1);
    engine::DrawList list;
    t->director().collectDrawList(list);
    std::vector<engine::Vec2> positions;
    // The system is the scene's only child, so its command is the first. If there were none, or
    // one of another kind, at() or std::get would throw and fail the test.
    for (const auto& quad : std::get<engine::ParticlesDraw>(list.commands().at(0)).particles) {
        positions.push_back(quad.position);
    }
    return positions;
}

TEST(ParticleSeed, SameSeedSameParticlesOtherSeedOthers) {
    auto first = positionsAfterOneSecond(7);
    // Two empty lists would compare equal and prove nothing about the seed.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, positionsAfterOneSecond(7));
    EXPECT_NE(first, positionsAfterOneSecond(8));
}

// Equal maximum and minimum radii keep every particle 50 from the emitter for its whole life,
// while rotation changes only its angle. The tolerance of 0.01 absorbs floating-point rounding.
TEST_F(ParticlesOnStage, RadiusModeCirclesItsOrigin) {
    auto* system = show("ring.plist", R"(
        <key>maxParticles</key><integer>10</integer><key>emissionRate</key><real>10</real>
        <key>particleLifespan</key><real>4</real><key>emitterType</key><integer>1</integer>
        <key>maxRadius</key><real>50</real><key>minRadius</key><real>50</real>
        <key>rotatePerSecond</key><real>90</real>)",
                        {300, 300});
    t.sim.wait(1);
    ASSERT_GT(system->particleCount(), 0u);
    const auto draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    for (const auto& quad : draws[0].particles) {
        EXPECT_NEAR(std::hypot(quad.position.x - 300, quad.position.y - 300), 50, 0.01);
    }
}

// One file does not exist and the other breaks off inside a key. Both still give a node that can
// join the scene, and the log lines come in the order of creation.
TEST_F(ParticlesOnStage, MissingOrBrokenFileGivesAnEmptySystemAndOneLogLine) {
    std::ofstream(t.assets() / "broken.plist") << "<plist><dict><key>";
    auto* missing = show("Star_Partical.plist", "");
    auto* broken =
        t->director().runningScene()->addChild(engine::ParticleSystem::create("broken.plist"));
    t.sim.wait(1);
    EXPECT_EQ(missing->particleCount(), 0u);
    EXPECT_EQ(broken->particleCount(), 0u);
    EXPECT_FALSE(broken->isActive());
    EXPECT_TRUE(drawn().empty());
    auto lines = logLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "particles: cannot load 'Star_Partical.plist': no such file");
    // Searching with rfind from position 0 is a prefix test, so the parser's own detail after it
    // may vary.
    EXPECT_EQ(lines[1].rfind("particles: cannot load 'broken.plist': malformed XML", 0), 0u)
        << lines[1];
}

// A small file whose image inflates past the bound, and one asking for a flood of particles
// that would take every frame: each gives an empty system that names the file and the limit.
TEST_F(ParticlesOnStage, DefinitionsAskingForTooMuchGiveAnEmptySystemAndSaySo) {
    // One byte past the limit is enough to be refused, and a run of zeros compresses to very
    // little.
    std::vector<std::uint8_t> zeros(engine::kMaxEmbeddedImageBytes + 1);
    const std::string bomb = embedded_image::base64(embedded_image::compressed(zeros, true));
    ASSERT_LT(bomb.size(), 64u * 1024) << "a zip bomb: tiny on disk";
    // Written directly, because this system joins the scene that show() makes below instead of
    // getting its own.
    std::ofstream(t.assets() / "flood.plist") << plist(
        "<key>maxParticles</key><integer>2000000000</integer>"
        "<key>emissionRate</key><real>1e30</real>");
    auto* inflated =
        show("bomb.plist", kStill + "<key>textureImageData</key><string>" + bomb + "</string>");
    auto* flood =
        t->director().runningScene()->addChild(engine::ParticleSystem::create("flood.plist"));
    t.sim.wait(1);
    EXPECT_EQ(inflated->particleCount(), 0u);
    EXPECT_EQ(flood->particleCount(), 0u);
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "particles: cannot load 'bomb.plist': textureImageData inflates to "
                              "more than 16 MiB, the most an embedded image may take",
                              "particles: cannot load 'flood.plist': maxParticles 2000000000 is "
                              "more than the 10000 particles a system may hold"}));
}

TEST_F(ParticlesOnStage, UpdatesOnlyWhileOnStage) {
    auto* system = show("still.plist", kStill);
    // The key pairs the node with the timer's name. It is built before the removal so that the
    // second lookup asks for the same timer.
    const auto key = engine::TimerKey::named(system, "particles");
    EXPECT_TRUE(t->scheduler().isScheduled(key));
    system->removeFromParent();
    EXPECT_FALSE(t->scheduler().isScheduled(key));
    // The removed node is destroyed within these frames, and the engine must keep running without
    // it.
    t.sim.frames(2);
}

TEST_F(ParticlesOnStage, TextureFromTheNamedFileElseTheEmbeddedImageElseSetTexture) {
    t.addImage("spark.png", 8, 8);
    auto* named =
        show("named.plist", kStill + "<key>textureFileName</key><string>spark.png</string>");
    ASSERT_TRUE(named->texture());
    EXPECT_EQ(named->texture()->name, "spark.png");

    // Setting a texture by name must give the same texture that the engine's texture store returns
    // for that name.
    named->setTexture("spark.png");
    EXPECT_EQ(named->texture(), t->textures().load("spark.png"));
    t.addImage("Orange.png", 4, 4);
    named->setTexture("Orange.png");
    EXPECT_EQ(named->texture()->name, "Orange.png");

    // With no embedded image to fall back on, the absent file leaves the system without a texture
    // and logs one line. The earlier images all loaded, so it is the only line.
    auto* unnamed =
        show("plain.plist", kStill + "<key>textureFileName</key><string>gone.png</string>");
    EXPECT_FALSE(unnamed->texture());
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"texture: cannot load 'gone.png': no such file"}));
}

// The embedded image's name is the definition file plus "#texture". The uneven 6 x 3 size would
// show up swapped sides.
TEST_F(ParticlesOnStage, EmbeddedImageIsUsedWhenTheNamedFileIsAbsent) {
    const std::string data =
        embedded_image::base64(embedded_image::compressed(embedded_image::pngBytes(6, 3), true));
    auto* system = show("Heart_Partical.plist",
                        kStill + "<key>textureFileName</key><string>heart.png</string>" +
                            "<key>textureImageData</key><string>" + data + "</string>");
    ASSERT_TRUE(system->texture());
    EXPECT_EQ(system->texture()->name, "Heart_Partical.plist#texture");
    EXPECT_EQ(system->texture()->size, (engine::Size{6, 3}));
    EXPECT_TRUE(logLines().empty()) << "the absent named file is not an error here";
}

TEST_F(ParticlesOnStage, DescribesItsDefinitionFile) {
    // The description names the definition file passed to create(), not a texture.
    auto* system = show("still.plist", kStill);
    engine::NodeDescription d;
    system->describe(d);
    EXPECT_EQ(d.type, "ParticleSystem");
    EXPECT_EQ(d.image, "still.plist");
}

}  // namespace
