#include "engine/nodes/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/actions/action.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    if (hasCurrent()) {
        current().actions().removeAllFromTarget(this);
        current().scheduler().unscheduleAllFor(this);
    }
}

// ---- tree ----

void Node::adopt(std::unique_ptr<Node> child, int z, int tag) {
    if (!child)
        return;
    Node* raw = child.get();
    raw->parent_ = this;
    raw->z_ = z;
    raw->arrival_ = ++childrenAdded_;
    if (tag != kNoTag)
        raw->tag_ = tag;
    owned_.push_back(std::move(child));
    orderDirty_ = true;
    if (running_)
        raw->onEnter();
}

std::unique_ptr<Node> Node::detach(Node* child) {
    auto it = std::find_if(owned_.begin(), owned_.end(),
                           [&](const std::unique_ptr<Node>& n) { return n.get() == child; });
    if (it == owned_.end())
        return nullptr;
    std::unique_ptr<Node> taken = std::move(*it);
    owned_.erase(it);
    orderDirty_ = true;
    if (taken->running_)
        taken->onExit();
    taken->parent_ = nullptr;
    return taken;
}

void Node::removeChild(Node* child) {
    std::unique_ptr<Node> taken = detach(child);
    if (!taken)
        return;
    if (hasCurrent()) {
        current().director().destroyLater(std::move(taken));
    }
}

void Node::removeFromParent() {
    if (parent_)
        parent_->removeChild(this);
}

void Node::removeAllChildren() {
    while (!owned_.empty())
        removeChild(owned_.back().get());
}

void Node::sortChildren() const {
    if (!orderDirty_)
        return;
    ordered_.clear();
    for (const auto& c : owned_)
        ordered_.push_back(c.get());
    std::stable_sort(ordered_.begin(), ordered_.end(), [](const Node* a, const Node* b) {
        if (a->z_ != b->z_)
            return a->z_ < b->z_;
        return a->arrival_ < b->arrival_;
    });
    orderDirty_ = false;
}

const std::vector<Node*>& Node::children() const {
    sortChildren();
    return ordered_;
}

Node* Node::childByTag(int tag) const {
    for (const auto& c : owned_) {
        if (c->tag_ == tag)
            return c.get();
    }
    return nullptr;
}

void Node::setZOrder(int z) {
    z_ = z;
    if (parent_)
        parent_->orderDirty_ = true;
}

// ---- geometry ----

Affine Node::nodeToParentTransform() const {
    const Vec2 anchor{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    const float r = degreesToRadians(rotation_);
    const float c = std::cos(r), s = std::sin(r);
    // Clockwise rotation in a y-up space: x' = x cos + y sin, y' = -x sin + y cos.
    Affine t;
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    Vec2 origin = position_;
    if (ignoreAnchor_)
        origin = origin + anchor;
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({{0, 0}, contentSize_});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().applyToRect({{0, 0}, contentSize_});
}

// ---- actions ----

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action)
        return nullptr;
    return current().actions().add(std::move(action), this);
}

void Node::stopAllActions() {
    current().actions().removeAllFromTarget(this);
}

void Node::stopAction(Action* action) {
    current().actions().remove(action);
}

void Node::stopActionByTag(int tag) {
    current().actions().removeByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
    return current().actions().getByTag(tag, this);
}

std::size_t Node::numberOfRunningActions() const {
    return current().actions().countFor(this);
}

// ---- timers ----

void Node::scheduleTimer(TimerKey key, std::function<void()> callback, float interval,
                         unsigned repeat, float delay) {
    current().scheduler().schedule(std::move(key), std::move(callback), interval, repeat, delay,
                                   this);
}

void Node::unscheduleTimer(const TimerKey& key) {
    current().scheduler().unschedule(key);
}

bool Node::timerScheduled(const TimerKey& key) const {
    return current().scheduler().isScheduled(key);
}

void Node::unscheduleAllTimers() {
    current().scheduler().unscheduleAllFor(this);
}

// ---- stage ----

void Node::onEnter() {
    running_ = true;
    // Index loop: a child's onEnter may add siblings.
    for (std::size_t i = 0; i < owned_.size(); ++i) {
        if (!owned_[i]->running_)
            owned_[i]->onEnter();
    }
}

void Node::onExit() {
    for (std::size_t i = 0; i < owned_.size(); ++i) {
        if (owned_[i]->running_)
            owned_[i]->onExit();
    }
    running_ = false;
}

// ---- drawing and inspection ----

void Node::visit(DrawList& out, const Affine& parentToWorld) const {
    if (!visible_)
        return;
    const Affine world = parentToWorld * nodeToParentTransform();
    const auto& kids = children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->z_ < 0; ++i)
        kids[i]->visit(out, world);
    draw(out, world);
    for (; i < kids.size(); ++i)
        kids[i]->visit(out, world);
}

void Node::draw(DrawList&, const Affine&) const {}

void Node::describe(NodeDescription& out) const {
    out.type = className();
    out.tag = tag_;
    out.position = position_;
    out.world =
        convertToWorldSpace({anchor_.x * contentSize_.width, anchor_.y * contentSize_.height});
    out.content = contentSize_;
    out.scaleX = scaleX_;
    out.scaleY = scaleY_;
    out.rotation = rotation_;
    out.opacity = opacity_;
    out.color = color_;
    out.visible = visible_;
    out.z = z_;
}

std::string Node::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

NodeDescription describeTree(const Node& root) {
    NodeDescription d;
    root.describe(d);
    for (const Node* child : root.children())
        d.children.push_back(describeTree(*child));
    return d;
}

}  // namespace engine
