/*
 * Keeps the tree of objects and works out world transforms on demand. An object is owned by its
 * parent's list of children or, as a root, by its scene's list of roots, and it changes lists
 * through Detach and MoveTo. Setting a local transform only marks the matrix stale and counts the
 * change for the depths below; RefreshWorldMatrix later brings the parent's matrix up to date
 * first, then rebuilds its own if needed. Lifecycle is told of a change once the tree already
 * shows it.
 */
#include "engine/scene/game_object.h"

#include <utility>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

// "a/b/c" gives "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitFirstName(std::string_view path) {
    const size_t slash = path.find('/');
    // Without a slash the whole path is the first name and the rest is empty; "a/" splits the same
    // way as "a".
    return {path.substr(0, slash), slash == path.npos ? std::string_view{} : path.substr(slash + 1)};
}

}  // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {}
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent, bool active) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& object = *owned;
    object.parent = parent.Get();
    object.SetDepth(parent ? parent->depth + 1 : 0);
    // Only roots hold a scene; the others find theirs through the parent.
    object.scene = parent ? nullptr : &Scenes::Active();
    object.layer = parent ? parent->layer : Layer::Default;
    object.activeSelf = active;
    object.activeInHierarchy = active && (!parent || parent->activeInHierarchy);
    // GetSiblings reads parent and scene, so both must be set by now. The move hands over
    // ownership but leaves the object where it is, so the reference stays good.
    object.GetSiblings().push_back(std::move(owned));
    Lifecycle::NotifyChildrenChanged(object.parent);
    return &object;
}

void GameObject::Destroy(float delay) { Lifecycle::DestroyLater(*this, delay); }

void GameObject::KeepAcrossScenes() {
    // SetParent goes first because it keeps the world transform, which MoveTo alone would not.
    SetParent(nullptr);
    MoveTo(nullptr, &Scenes::Kept());
}

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

bool GameObject::HasTag(std::string_view wanted) const { return tag == wanted || (parent && parent->HasTag(wanted)); }

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) == active) return;
    Lifecycle::NotifyChildrenChanged(parent);
    Lifecycle::Refresh(*this);
}

void GameObject::SetParent(Ref<GameObject> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    // IsWithin is true for the object itself, so this also refuses an object as its own parent. It
    // is checked before anything has changed.
    if (newParent && newParent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot be its own ancestor");
    // Read before the move, as afterwards these would be worked out under the new parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    GameObject* oldParent = parent;
    MoveTo(newParent.Get(), newParent ? nullptr : &GetScene());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. If the
        // parent is scaled to 0 on an axis, no local scale can restore the old one, so the local
        // scale stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    Lifecycle::NotifyChildrenChanged(oldParent);
    Lifecycle::NotifyChildrenChanged(parent);
    Lifecycle::NotifyParentChanged(*this);
    Lifecycle::Refresh(*this);
}

GameObject::Siblings& GameObject::GetSiblings() const { return parent ? parent->children : scene->roots; }

// Hands ownership to the caller, who must put the object into a list again or it is destroyed.
// Parent and scene still name the old place.
std::unique_ptr<GameObject> GameObject::Detach() {
    Siblings& siblings = GetSiblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void GameObject::MoveTo(GameObject* newParent, Scene* newScene) {
    // Must come before parent and scene are set, since Detach uses them to find the list that
    // holds the object now.
    std::unique_ptr<GameObject> self = Detach();
    parent = newParent;
    scene = newScene;
    GetSiblings().push_back(std::move(self));
    SetDepth(parent ? parent->depth + 1 : 0);
    InvalidateTransform();
}

// The counts differ from one depth to another, so what changes depth checks its matrix again.
void GameObject::SetDepth(int value) {
    depth = value;
    // With 16 counts, depths of 15 and more share the last one: an object at depth 20 reads count
    // 15.
    depthBucket = std::min(value, kDepthCounts - 1);
    matrixCheckedAt = kNeverChecked;
    for (const auto& child : children) child->SetDepth(value + 1);
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> all;
    all.reserve(children.size());
    for (const auto& child : children) all.emplace_back(child.get());
    return all;
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
    const auto [first, rest] = SplitFirstName(path);
    for (const auto& child : children)
        if (child->name == first) return rest.empty() ? child.get() : child->Find(rest);
    return {};
}

Ref<GameObject> GameObject::FindDescendant(std::string_view path) const {
    const auto [first, rest] = SplitFirstName(path);
    std::vector<const GameObject*> queue{this};
    // Goes level by level, by index because the queue grows during the loop. A child that matches
    // the first name but lacks the rest does not end the search; later ones are still tried.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            queue.push_back(child.get());
            if (child->name != first) continue;
            if (Ref<GameObject> found = rest.empty() ? child.get() : child->FindDescendant(rest)) return found;
        }
    }
    return {};
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int GameObject::SiblingIndex() const {
    const Siblings& siblings = GetSiblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    Siblings& siblings = GetSiblings();
    // The clamp is what lets SetAsLastSibling pass the largest int.
    index = std::clamp(index, 0, Count(siblings) - 1);
    if (siblings[index].get() == this) return;
    std::unique_ptr<GameObject> self = Detach();
    // The index counts places after the removal: moving A to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D.
    siblings.insert(siblings.begin() + index, std::move(self));
    Lifecycle::NotifyChildrenChanged(parent);
}

Scene& GameObject::GetScene() const { return parent ? parent->GetScene() : *scene; }

void GameObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    InvalidateTransform();
}

void GameObject::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    InvalidateTransform();
}

void GameObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidateTransform();
}

// Under a parent at the origin unturned, as every customer's is, its turn is its own: a walker turns every step.
Quat GameObject::Rotation() const {
    return parent && !parent->IsWorldIdentity() ? parent->Rotation() * localRotation : localRotation;
}
Vec3 GameObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent && !parent->IsWorldIdentity() ? parent->ToLocal(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn out of
    // the wanted one.
    SetLocalRotation(parent && !parent->IsWorldIdentity() ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

const Mat4& GameObject::RefreshWorldMatrix() const {
    const uint64_t changes = changesAbove[depthBucket];
    // Asking for the parent's matrix may rebuild it and change its stamp, so the stamp is read
    // only afterwards.
    const Mat4* parentMatrix = parent ? &parent->WorldMatrix() : nullptr;
    const uint64_t parentStamp = parent ? parent->matrixStamp : 0;
    // If neither the object nor the parent's matrix has changed, the matrix is kept and merely
    // marked as checked.
    if (isMatrixStale || parentStamp != parentStampUsed) {
        const Mat4 local = Compose(localPosition, localRotation, localScale);
        // Under a parent that sits at the origin unturned and unscaled, as the crowd's does, the product is the local
        // matrix itself.
        worldMatrix = parentMatrix && !parent->isWorldIdentity ? *parentMatrix * local : local;
        isWorldIdentity = worldMatrix == Mat4(1);
        isMatrixStale = false;
        // The counter is shared by all objects, so a new parent's stamp cannot equal the old
        // one's. It starts from 1, which leaves 0 to mean no parent.
        matrixStamp = ++lastMatrixStamp;
        parentStampUsed = parentStamp;
    }
    matrixCheckedAt = changes;
    // Tells InvalidateTransform that a matrix now holds the current counts, so the next change
    // must be counted.
    checkedSinceCounted = true;
    return worldMatrix;
}

// The axes are at right angles, so projecting onto them inverts the matrix; one scaled to nothing gives 0.
Vec3 GameObject::ToLocal(Vec3 worldPoint) const {
    const Mat4& matrix = WorldMatrix();
    const Vec3 offset = worldPoint - Vec3(matrix[3]);
    Vec3 local;
    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = matrix[i];
        // Dividing by the squared length also removes the scale: an offset of 6 along an axis of
        // length 2 gives 12 / 4 = 3.
        if (const float lengthSquared = glm::dot(axis, axis); lengthSquared > 0)
            local[i] = glm::dot(offset, axis) / lengthSquared;
    }
    return local;
}

void GameObject::InvalidateTransform() {
    isMatrixStale = true;
    // Only the matrices below depend on this one; a leaf's own mark is enough.
    if (children.empty()) return;
    const int first = std::min(depth + 1, kDepthCounts - 1);
    // After a change at depth 1 has raised the counts from 2 down, and with no matrix checked
    // since, a change at depth 3 returns here, while one at depth 0 still counts, from 1.
    if (!std::exchange(checkedSinceCounted, false) && first >= countedFrom) return;
    for (int below = first; below < kDepthCounts; ++below) ++changesAbove[below];
    countedFrom = first;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // Set before Refresh, which on an active object creates and enables the component, whose
    // handlers may then use their object.
    attached.object = this;
    ++componentsRevision;
    Lifecycle::Refresh(attached);
    return attached;
}

}  // namespace Engine
