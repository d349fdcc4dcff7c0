// A node of the scene graph. A parent owns its children, and a child's position counts from the parent's
// bottom left corner.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/input.h"

namespace zentaqo {

class DrawList;

/// Where a child goes. Negative z is drawn before the parent, equal z in order of adding.
struct Place {
    int z = 0;
    std::optional<int> tag;
};

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree

    template <class T = Node, class... Args>
    T& add(Place place, Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...), place));
    }
    /// Takes the node out of the tree at once and stops it. Its memory lasts to the end of the frame.
    void remove();
    void removeAllChildren();
    /// Keeps the node's tag, actions and own coordinates, so it may jump on screen.
    void moveInto(Node& newParent, int z);

    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    template <class T = Node>
    T* childByTag(int wanted) const {
        return dynamic_cast<T*>(findChild(wanted));
    }

    int z() const { return z_; }
    void setZ(int z);
    std::optional<int> tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Geometry

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void shift(Vec2 by) { position_ += by; }
    float scale() const { return scale_.x; }
    Vec2 scaleXY() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The point in the parent's space that lies `length` from the position, the way the node's top points.
    Vec2 ahead(float length) const;
    /// The point, in fractions of the content size, that stands on the position.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    /// The scales at which the content is that high or wide, lies inside `box`, covers it or is exactly it.
    float scaleForHeight(float height) const;
    float scaleForWidth(float width) const;
    float scaleToFit(Size box) const;
    float scaleToCover(Size box) const;
    Vec2 scaleToStretch(Size box) const;

    /// The content rectangle in the parent's space, rotation included.
    Rect boundingBox() const;
    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    /// (0, 0) while a scale of 0 leaves the node no space of its own.
    Vec2 toLocal(Vec2 world) const;

    // Looks. Opacity (0 to 255) and tint do not pass to the children.

    bool isVisible() const { return visible; }
    void setVisible(bool isVisible) { visible = isVisible; }
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }
    Color color() const { return color_; }
    void setColor(Color tint) { color_ = tint; }

    // Time

    /// The action starts with the next frame in which the node's scene runs.
    void run(Action action, std::optional<int> actionTag = {});
    bool hasAction(int actionTag) const;
    void stopAction(int actionTag);
    void stopAllActions();
    /// Holds the node's actions, its update and its own animation; its children go on.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    void scheduleUpdate() { updates = true; }
    void unscheduleUpdate() { updates = false; }

    // The engine's side

    /// Runs one frame of the tree under this node, then frees what was removed from it.
    void stepTree(float seconds);
    void drawTree(DrawList& list, const Transform& parentToWorld) const;
    /// Offers a new touch to the tree, topmost node first, and gives the node that took it.
    Node* offerTouch(const Touch& touch);

    /// Answering true takes the touch: its later events come to this node alone.
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}

    std::weak_ptr<const void> lifeSign() const { return life; }

protected:
    /// Every frame between `scheduleUpdate` and `unscheduleUpdate`, after all actions of the frame.
    virtual void update(float /*seconds*/) {}
    /// Every frame, for a node that moves by itself.
    virtual void animate(float /*seconds*/) {}
    virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/) const {}
    /// Draws the node among its children.
    virtual void drawWithChildren(DrawList& list, const Transform& toWorld) const;

    /// `base` under the node's tint and opacity, premultiplied for a vertex.
    Color shade(Color base = white) const;
    bool hasActions() const;

private:
    struct Performance;

    Node& attach(std::unique_ptr<Node> child, Place place);
    std::unique_ptr<Node> detach();
    void sortChildren();
    Node* findChild(int wanted) const;
    void die();
    void collectVisible(std::vector<Node*>& nodes);
    void prepareFrame(std::vector<Node*>& nodes);
    void stepActions(float seconds);
    bool isRunning() const { return life && !paused; }

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Node>> removed;  ///< kept by the root until the frame ends
    std::vector<std::unique_ptr<Performance>> performances;
    std::shared_ptr<const void> life;

    int z_ = 0;
    int arrival = 0;  ///< the node's number in its parent's order of adding
    int arrivals = 0;
    std::optional<int> tag_;
    std::string name_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Vec2 anchor_;
    Size contentSize_;
    float opacity_ = 255;
    Color color_ = white;
    bool visible = true;
    bool paused = false;
    bool updates = false;
};

}  // namespace zentaqo
