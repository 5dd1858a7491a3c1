/*
 * Runs the thrower on one side: its character, a pool of balls and bombs, the catch hands and one
 * blast sprite, created once by build() and then reused. launch() sets a projectile's flag and
 * sends it off; endFlight(), catchEffect() and blast() clear the flag again. The other methods use
 * the raw pointers that build() stores, so it has to run first. Differences between the sports are
 * read from the variant's rows.
 */
#include "Classes/sports/thrower.h"

#include "Classes/widgets/design_factors.h"
#include "Classes/widgets/pictures.h"

namespace tumblekin {

using namespace engine;

namespace {

// Below the window, so a projectile that nobody catches drops out of view.
constexpr float kLandingY = -150;
// At 0.05 s a frame the blast lasts 14 x 0.05 = 0.7 s.
constexpr int kBlastFrames = 14;

}  // namespace

Thrower::Thrower(const SportVariant& variant, int side) : variant_(variant), side_(side) {}

Vec2 Thrower::home() const {
    return variant_.throwers.home[at()];
}

void Thrower::build(Layer& scene) {
    const ThrowerRow& row = variant_.throwers;
    const CatchRow& catching = variant_.catching;
    const float mean = meanDesignFactor();

    const Placed& body = side_ == 1 ? row.right : row.left;
    character_ = addPicture(scene, body.image, body.at, body.z);
    character_->setFlipX(side_ == 2);

    for (int i = 0; i < kPool; ++i) {
        // With IndexMod8 the z repeats through the pool: projectile 3 and projectile 11 both get
        // 3.
        const int z = row.projectileZ == ProjectileZ::IndexMod8 ? i % 8 : 30;
        Sprite* p = scene.addChild(Sprite::create(isBomb(i) ? row.bomb : row.ball), z);
        p->setPosition(home());
        // Scale 0 keeps a waiting projectile unseen even where the row does not hide it at the
        // start.
        p->setScale(0);
        p->setVisible(!row.hiddenAtStart);
        pool_[static_cast<std::size_t>(i)] = p;
    }
    for (Sprite*& hand : hands_) {
        hand = scene.addChild(Sprite::create(catching.hand), 100);
        hand->setAnchorPoint(catching.handAnchor);
        hand->setFlipX(side_ == 2);
        hand->setScale(0);
        hand->setPosition(kParked);
    }
    blast_ = scene.addChild(Sprite::create("Bomb_Animation1.png"), catching.blastZ[at()]);
    blast_->setPosition(kParked);
    blast_->setScale(mean);
}

// A caught ball has its flag cleared at once but is still visible on its way to the goal. Unless
// the row allows reuse while visible, it becomes free only when that path has hidden it.
bool Thrower::isFree(int i) const {
    if (inFlight(i))
        return false;
    return variant_.throwers.reusableWhileVisible || !projectile(i).isVisible();
}

// Looks at the flags alone, not at visibility. With every bomb in flight it returns 0 without
// testing that projectile; launch() stops whatever it was still doing.
int Thrower::freeBombOrFirstBall() const {
    for (int bomb : kBombs) {
        if (!inFlight(bomb))
            return bomb;
    }
    return 0;
}

bool Thrower::bodyContains(Vec2 point) const {
    return character_->boundingBox().containsPoint(point);
}

// The spin of 2.5 s is the longest part, so landed runs 2.5 s after the launch in every sport. The
// jump branch ends sooner: 0.1 + 1.5 + 0.1 + 0.1 = 1.8 s, or 2.0 s with the tennis delay of 0.3 s.
void Thrower::launch(int i, float landingX, float height, std::function<void()> landed) {
    const ThrowerRow& row = variant_.throwers;
    const float mean = meanDesignFactor();
    Sprite& p = projectile(i);
    // A projectile may still be on its way to the goal: its old moves must not run on.
    p.stopAllActions();
    flags_[static_cast<std::size_t>(i)] = 1;
    if (row.projectileZ == ProjectileZ::ThirtyEveryThrow)
        p.setZOrder(30);
    p.setVisible(true);
    p.setPosition(home());
    // Growth to full size ends after 1 s, before the jump branch starts shrinking the projectile
    // at 1.6 s or later, so the two scalings do not meet.
    p.setScale(row.launchScale * mean);
    p.runAction(Sequence::create(
        Spawn::create(ScaleTo::create(1.0f, mean), RotateBy::create(2.5f, 720),
                      Sequence::create(DelayTime::create(row.jumpDelay),
                                       JumpTo::create(1.5f, {landingX, kLandingY}, height, 1),
                                       ScaleTo::create(0.1f, 0), MoveTo::create(0.1f, home()))),
        CallFunc::create(std::move(landed))));
}

std::unique_ptr<Animate> Thrower::throwAnimation() const {
    const auto& frames = side_ == 1 ? variant_.throwers.rightFrames : variant_.throwers.leftFrames;
    // An empty first frame marks a row without an animation; playThrow() then leaves the character
    // still.
    if (frames[0] == nullptr)
        return nullptr;
    return Animate::create({{frames.begin(), frames.end()}, 0.1f, 1});
}

void Thrower::playThrow() {
    if (variant_.throwers.extra == ThrowExtra::MachinePump) {
        sound().playEffect("Tennis_Machine Ball_Throw.m4a");
        pump();
        return;
    }
    character_->stopAllActions();
    if (auto animation = throwAnimation())
        character_->runAction(std::move(animation));
}

void Thrower::pump() {
    const Vec2 full = designFactors();
    character_->stopAllActions();
    // A swell that was cut short leaves the character at an in-between size, so the resting scale
    // is restored before the next one.
    character_->setScale(full.x, full.y);
    character_->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f * meanDesignFactor()),
                                           ScaleTo::create(0.1f, full.x, full.y)));
}

// Does not reset position or scale; launch() sets both before the projectile is used again.
void Thrower::endFlight(int i) {
    Sprite& p = projectile(i);
    p.stopAllActions();
    if (variant_.throwers.flightEndHides)
        p.setVisible(false);
    flags_[static_cast<std::size_t>(i)] = 0;
}

// Leaves the flag as it is; blast() or endFlight() has to clear it before the bomb counts as free.
void Thrower::putAwayBomb(int i) {
    Sprite& p = projectile(i);
    p.stopAllActions();
    p.setVisible(false);
    p.setPosition(home());
    p.setScale(0);
}

void Thrower::catchEffect(int i, Vec2 point) {
    // Cleared before the early return, so a catch that shows no hand still releases the
    // projectile.
    flags_[static_cast<std::size_t>(i)] = 0;
    // Projectiles share hands by index mod 8, but there are 7 hands: projectile 9 uses hand 1,
    // while 7 and 15 show none.
    const std::size_t number = static_cast<std::size_t>(i % 8);
    if (number >= hands_.size())
        return;
    const CatchRow& catching = variant_.catching;
    const HandMotion& motion = catching.handMotion[at()];
    Sprite& hand = *hands_[number];
    if (catching.handStopsFirst)
        hand.stopAllActions();
    hand.setPosition(point);
    // The previous effect ended in a fade-out, so without this the hand would stay transparent.
    hand.setOpacity(255);
    FiniteActions steps;
    steps.push_back(EaseBounceOut::create(ScaleTo::create(motion.grow, meanDesignFactor())));
    if (motion.hold > 0)
        steps.push_back(DelayTime::create(motion.hold));
    steps.push_back(FadeOut::create(motion.fade));
    steps.push_back(ScaleTo::create(0.1f, 0));
    hand.runAction(Sequence::createWithList(std::move(steps)));
    if (!catching.handFrames.empty()) {
        hand.runAction(Animate::create(
            {{catching.handFrames.begin(), catching.handFrames.end()}, catching.handFrameTime, 1}));
    }
}

// Shows the sprite again because the previous blast ended by hiding it. The bomb itself is not
// moved or hidden here; putAwayBomb() does that.
void Thrower::blast(int i, Vec2 point) {
    flags_[static_cast<std::size_t>(i)] = 0;
    blast_->setVisible(true);
    blast_->setPosition(point);
    blast_->runAction(Sequence::create(
        Animate::create({numberedSeries("Bomb_Animation%d.png", kBlastFrames), 0.05f, 1}),
        Hide::create()));
}

}  // namespace tumblekin
