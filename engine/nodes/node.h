#pragma once
// The base of everything on screen. A node owns its children; code that builds a scene keeps
// plain pointers to the nodes it made. Positions are in the parent's space (design points,
// origin bottom left); rotation is in degrees, clockwise.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scheduler.h"

namespace engine {

class Action;
class DrawList;

constexpr int kNoTag = -1;

// What the node tree dump shows of one node.
struct NodeDescription {
    std::string type;
    std::optional<std::string> image;
    std::optional<std::string> text;
    std::optional<float> percentage;
    std::optional<bool> enabled;
    int tag = kNoTag;
    Vec2 position;
    Vec2 world;
    Size content;
    float scaleX = 1, scaleY = 1, rotation = 0;
    int opacity = 255;
    Color3B color;
    bool visible = true;
    int z = 0;
    // Sprites: their flips.
    std::optional<bool> flipX, flipY;
    // Labels: the font as asked for and its size.
    std::optional<std::string> font;
    std::optional<float> fontSize;
    // Particle systems: the texture their particles draw with.
    std::optional<std::string> texture;
    // Progress timers: "radial" or "bar", and for bars where they grow from and how.
    std::optional<std::string> progressKind;
    std::optional<Vec2> midpoint, barChangeRate;
    std::vector<NodeDescription> children;
};

class Node {
  public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- tree ----
    // Adds a child (drawn by z, equal z in the order of adding) and returns it.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0, int tag = kNoTag) {
        T* raw = child.get();
        adopt(std::unique_ptr<Node>(std::move(child)), z, tag);
        return raw;
    }
    // Takes the node off its parent now; it is destroyed at the start of the next frame.
    void removeFromParent();
    void removeChild(Node* child);
    void removeAllChildren();
    Node* parent() const { return parent_; }
    // Children in drawing order: by z, equal z in the order of adding.
    const std::vector<Node*>& children() const;
    Node* childByTag(int tag) const;
    int zOrder() const { return z_; }
    void setZOrder(int z);

    // ---- geometry ----
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size s) { contentSize_ = s; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The uniform scale (the x scale when the two differ).
    float scale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // Layers, scenes and menus are placed by their bottom-left corner but still scale and rotate
    // around their anchor point.
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B c) { color_ = c; }

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The axis-aligned box of the transformed content, in the parent's space.
    Rect boundingBox() const;
    // The same box in world (canvas) space.
    Rect worldBoundingBox() const;

    // ---- actions ----
    // Starts an action on this node; it advances while the node is on stage.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // ---- timers (keyed by the member function) ----
    // interval 0 = every frame; runs repeat + 1 times; first call after delay (or interval).
    template <class T>
    void schedule(void (T::*fn)(), float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0) {
        T* self = static_cast<T*>(this);
        scheduleTimer(
            TimerKey::of<T>(self, fn), [self, fn] { (self->*fn)(); }, interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(), float delay) {
        schedule(fn, delay, 0, 0);
    }
    template <class T>
    void unschedule(void (T::*fn)()) {
        unscheduleTimer(TimerKey::of<T>(static_cast<T*>(this), fn));
    }
    template <class T>
    bool isScheduled(void (T::*fn)()) const {
        return timerScheduled(TimerKey::of<T>(static_cast<const T*>(this), fn));
    }
    void scheduleTimer(TimerKey key, std::function<void()> callback, float interval,
                       unsigned repeat, float delay);
    void unscheduleTimer(const TimerKey& key);
    bool timerScheduled(const TimerKey& key) const;
    // Stops every timer of this node.
    void unscheduleAllTimers();

    // ---- life on stage ----
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // ---- drawing and inspection ----
    // Hands this node and its visible children to the draw list, children with z < 0 first.
    void visit(DrawList& out, const Affine& parentToWorld) const;
    // Describes this node alone (children are added by describeTree).
    virtual void describe(NodeDescription& out) const;
    // The name of the most-derived class, without namespaces ("HelloWorld", "Sprite").
    std::string className() const;

  protected:
    // Draws this node's own content with its world transform.
    virtual void draw(DrawList& out, const Affine& world) const;

  private:
    void adopt(std::unique_ptr<Node> child, int z, int tag);
    std::unique_ptr<Node> detach(Node* child);
    void sortChildren() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> owned_;
    mutable std::vector<Node*> ordered_;
    mutable bool orderDirty_ = false;
    unsigned long arrival_ = 0;  // order of adding among its siblings
    unsigned long childrenAdded_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    int tag_ = kNoTag;
    int z_ = 0;
    std::uint8_t opacity_ = 255;
    Color3B color_;
};

// The whole subtree, for the tree dump.
NodeDescription describeTree(const Node& root);

// Makes a node of type T and runs its init(); null when init() fails.
template <class T, class... Args>
std::unique_ptr<T> createNode(Args&&... args) {
    auto node = std::make_unique<T>();
    if (!node->init(std::forward<Args>(args)...))
        return nullptr;
    return node;
}

}  // namespace engine
