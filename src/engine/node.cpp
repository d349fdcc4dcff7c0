/*
 * Keeps a tree of nodes, runs their actions and updates, and walks them for drawing and touches.
 * Children stay sorted by z and arrival, so drawing goes through them forwards and touch handling
 * backwards. Each frame first gathers the nodes into a list and then steps that list, while
 * removed nodes are only marked dead and handed to the root. The root frees them once the passes
 * are over, which keeps the pointers in the list valid.
 */
#include "engine/node.h"

#include <algorithm>

namespace zentaqo {

// One action being run by a node. It lives on the heap, so its address holds when `performances`
// grows.
struct Node::Performance {
    Action action;
    std::optional<int> tag;
    std::unique_ptr<Action::Run> run;  ///< made at the start of its first frame
    bool stopped = false;
};

namespace {

// A content size of 0, as a node has before one is set, gives a scale of 1 instead of a division
// by zero.
float ratio(float wanted, float actual) {
    return actual > 0 ? wanted / actual : 1;
}

}  // namespace

Node::Node() : life(std::make_shared<bool>()) {}

Node::~Node() = default;

Node& Node::attach(std::unique_ptr<Node> child, Place place) {
    Node& node = *child;
    node.parent_ = this;
    node.z_ = place.z;
    node.tag_ = place.tag;
    node.arrival = arrivals++;
    children_.push_back(std::move(child));
    sortChildren();
    return node;
}

// The node must have a parent. Ownership is moved out before the slot is erased, and `life` is
// untouched, so handles survive a move to another parent.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::sortChildren() {
    // This sort is not stable; the arrival number is what keeps children of equal z in order of
    // adding.
    std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->z_, child->arrival); });
}

void Node::remove() {
    // A node without a parent cannot be removed, and one already dead, alone or with an ancestor,
    // is not removed twice.
    if (!parent_ || !life) return;
    // The root has to be found before `detach` clears `parent_`.
    Node* root = parent_;
    while (root->parent_) root = root->parent_;
    die();
    root->removed.push_back(detach());
}

void Node::die() {
    // Dropping the shared pointer expires every handle to this node, though its memory remains for
    // now. The children stay attached and die with it.
    life.reset();
    stopAllActions();
    for (const auto& child : children_) child->die();
}

void Node::removeAllChildren() {
    while (life && !children_.empty()) children_.back()->remove();
}

void Node::moveInto(Node& newParent, int z) {
    // `attach` gives a new arrival number, so the node lands after the siblings that already have
    // this z.
    if (parent_ && life) newParent.attach(detach(), {z, tag_});
}

Node* Node::findChild(int wanted) const {
    const auto found =
        std::ranges::find_if(children_, [&](const auto& child) { return child->tag_ == wanted; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) parent_->sortChildren();
}

Vec2 Node::ahead(float length) const {
    const float heading = toRadians(rotation_);
    return position_ + Vec2{std::sin(heading), std::cos(heading)} * length;
}

float Node::scaleForHeight(float height) const {
    return ratio(height, contentSize_.height);
}

float Node::scaleForWidth(float width) const {
    return ratio(width, contentSize_.width);
}

float Node::scaleToFit(Size box) const {
    return std::min(scaleForWidth(box.width), scaleForHeight(box.height));
}

float Node::scaleToCover(Size box) const {
    return std::max(scaleForWidth(box.width), scaleForHeight(box.height));
}

Vec2 Node::scaleToStretch(Size box) const {
    return {scaleForWidth(box.width), scaleForHeight(box.height)};
}

Rect Node::boundingBox() const {
    return toParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

Transform Node::toParentTransform() const {
    const float sine = std::sin(toRadians(rotation_));
    const float cosine = std::cos(toRadians(rotation_));
    // Clockwise rotation: at 90 degrees the x axis becomes (0, -1) and the y axis (1, 0), each
    // times its scale.
    Transform transform{Vec2{cosine, -sine} * scale_.x, Vec2{sine, cosine} * scale_.y};
    // Puts the anchor point on the position: unrotated at scale 1, a 100 by 50 node anchored at
    // its centre and placed at (200, 100) gets the origin (150, 75).
    transform.origin = position_ - transform.applyToOffset(contentSize_.at(anchor_.x, anchor_.y));
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toLocal(Vec2 world) const {
    const auto inverse = toWorldTransform().inverse();
    return inverse ? inverse->apply(world) : Vec2{};
}

Color Node::shade(Color base) const {
    // The product is formed as an int, so it cannot overflow a byte, and is rounded down: 200 *
    // 128 / 255 gives 100.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    const int alpha = static_cast<int>(std::clamp(opacity_, 0.f, 255.f));
    return Color{times(base.r, color_.r), times(base.g, color_.g), times(base.b, color_.b),
                 times(base.a, alpha)}
        .premultiplied();
}

void Node::run(Action action, std::optional<int> actionTag) {
    // Nothing is replaced here: several actions may share a tag, and `stopAction` then stops them
    // all.
    performances.push_back(std::make_unique<Performance>(Performance{std::move(action), actionTag}));
}

bool Node::hasAction(int actionTag) const {
    return std::ranges::any_of(performances,
                               [&](const auto& p) { return !p->stopped && p->tag == actionTag; });
}

bool Node::hasActions() const {
    return std::ranges::any_of(performances, [](const auto& p) { return !p->stopped; });
}

// A stopped action may be the very one that is running, so it is only marked here and freed before the next
// frame.
void Node::stopAction(int actionTag) {
    for (const auto& performance : performances) performance->stopped |= performance->tag == actionTag;
}

void Node::stopAllActions() {
    for (const auto& performance : performances) performance->stopped = true;
}

// The frame works from a list, since any step may rearrange the tree.
void Node::stepTree(float seconds) {
    std::vector<Node*> nodes;
    // Nodes added during the passes below are not in the list and wait for the next frame.
    prepareFrame(nodes);
    for (Node* node : nodes) node->stepActions(seconds);
    // Whether a node is running is asked again for each node in each pass, since an earlier step
    // may have removed or paused it.
    for (Node* node : nodes) {
        if (node->isRunning()) node->animate(seconds);
    }
    for (Node* node : nodes) {
        if (node->isRunning() && node->updates) node->update(seconds);
    }
    removed.clear();
}

void Node::prepareFrame(std::vector<Node*>& nodes) {
    std::erase_if(performances, [](const auto& performance) { return performance->stopped; });
    for (const auto& performance : performances) {
        // Starting here rather than in `run` lets the action begin from the node's state at the
        // start of the frame.
        if (!performance->run) performance->run = performance->action.start(*this);
    }
    nodes.push_back(this);
    for (const auto& child : children_) child->prepareFrame(nodes);
}

void Node::stepActions(float seconds) {
    // Goes by index because an action may call `run` and make the vector reallocate. The size is
    // read anew each time, and removing or pausing the node ends the loop.
    for (std::size_t i = 0; i < performances.size() && isRunning(); ++i) {
        Performance& performance = *performances[i];
        // An action added during this frame has no run yet; `prepareFrame` makes it next time.
        if (performance.stopped || !performance.run) continue;
        if (performance.run->advance(seconds, performance.stopped)) performance.stopped = true;
    }
}

void Node::drawTree(DrawList& list, const Transform& parentToWorld) const {
    if (visible) drawWithChildren(list, parentToWorld * toParentTransform());
}

void Node::drawWithChildren(DrawList& list, const Transform& toWorld) const {
    // One iterator serves both loops: the sorting puts negative z first, so the second loop
    // carries on where the first stopped.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->drawTree(list, toWorld);
    draw(list, toWorld);
    for (; child != children_.end(); ++child) (*child)->drawTree(list, toWorld);
}

// Follows the same order as `drawWithChildren`, so the last node in the list is the topmost. A
// hidden node leaves out its whole subtree.
void Node::collectVisible(std::vector<Node*>& nodes) {
    if (!visible) return;
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collectVisible(nodes);
    nodes.push_back(this);
    for (; child != children_.end(); ++child) (*child)->collectVisible(nodes);
}

Node* Node::offerTouch(const Touch& touch) {
    std::vector<Node*> nodes;
    collectVisible(nodes);
    // The search ends at the first node that accepts. A handler that declines may still have
    // removed nodes further on, hence the test of `life`; their memory lasts until the root's next
    // `stepTree` ends.
    const auto taker = std::find_if(nodes.rbegin(), nodes.rend(),
                                    [&](Node* node) { return node->life && node->touchBegan(touch); });
    return taker == nodes.rend() ? nullptr : *taker;
}

}  // namespace zentaqo
