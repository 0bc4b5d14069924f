#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/ref.h"

namespace Engine {

class Component;
class GameObject;
struct Node;
struct Scene;

NAMED_ENUM(Layer, Default, UI, Ground, Facilities, Passengers, Details);
using LayerMask = uint32_t;
constexpr LayerMask MaskOf(Layer layer) { return 1u << ToInt(layer); }
inline constexpr LayerMask kAllLayers = ~0u;

// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive : bool { Skip, Include };
// Which position an object keeps when it gets a new parent.
enum class Keep : bool { Local, World };

template <class T>
std::unique_ptr<T> MakeComponent();

// A named place in a scene's tree, with a transform. It owns its children and its components.
class GameObject final : public Tracked {
public:
    // Without a parent it becomes a root of the active scene.
    static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {}, bool active = true);
    ~GameObject() override;
    // Takes effect at the end of the frame in which the delay, in game time, runs out.
    void Destroy(float delay = 0);
    // Makes it a root that no scene load removes.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The names from the root down, joined by "/".
    std::string Path() const;
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }
    void SetTag(std::string value) { tag = std::move(value); }
    // Tags are inherited from ancestors.
    bool HasTag(std::string_view wanted) const;
    // What it was built from, if anything.
    const std::shared_ptr<const Node>& Source() const { return source; }
    void SetSource(std::shared_ptr<const Node> node) { source = std::move(node); }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    Ref<GameObject> Parent() const { return parent; }
    void SetParent(Ref<GameObject> newParent, Keep keep = Keep::World);
    // For walks that change nothing; to change the tree as you go, loop over Children().
    std::span<const std::unique_ptr<GameObject>> ChildSpan() const { return children; }
    std::vector<Ref<GameObject>> Children() const;
    int ChildCount() const { return Count(children); }
    Ref<GameObject> Child(int index) const { return children.at(index).get(); }
    // By exact path such as "a/b", inactive ones included; empty when there is none.
    Ref<GameObject> Find(std::string_view path) const;
    // As Find, but the path may skip levels; the shallowest match wins.
    Ref<GameObject> FindDescendant(std::string_view path) const;
    // True for the object itself too.
    bool IsWithin(const GameObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(kIntMax); }
    Scene& GetScene() const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // A root's matrix, and one under a parent at the origin unturned and unscaled, carries its local position as it
    // stands; so a walker's position costs no matrix until something draws it.
    Vec3 Position() const {
        if (!parent || parent->IsWorldIdentity()) return localPosition;
        return WorldMatrix()[3];
    }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    const Mat4& WorldMatrix() const {
        if (matrixCheckedAt == changesAbove[depthBucket] && !isMatrixStale) return worldMatrix;
        return RefreshWorldMatrix();
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    // Hints that its transform is read or changed soon.
    void Prefetch() const {
        __builtin_prefetch(&matrixCheckedAt);
        __builtin_prefetch(&localPosition);
        __builtin_prefetch(&worldMatrix);
        __builtin_prefetch(reinterpret_cast<const char*>(&worldMatrix) + 63);
    }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // On an active object the component is created and enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&Attach(MakeComponent<T>()));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    Component& Attach(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    // Moves on whenever a component is attached or removed, so that what was found among them can be kept till then.
    uint32_t ComponentsRevision() const { return componentsRevision; }

    // As GetComponent, for interfaces that a Ref cannot hold. Do not keep the pointer.
    template <class T>
    T* Query() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return Query<T>();
    }
    // Searches go depth first in child order, and begin with the object itself.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (inactive == Inactive::Skip && !activeInHierarchy) return {};
        if (T* own = Query<T>()) return own;
        for (const auto& child : children)
            if (Ref<T> found = child->GetComponentInChildren<T>(inactive)) return found;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectComponents(found, inactive);
        return found;
    }
    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found, Inactive inactive) const {
        if (inactive == Inactive::Skip && !activeInHierarchy) return;
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        for (const auto& child : children) child->CollectComponents(found, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (T* own = Query<T>()) return own;
        return parent ? parent->GetComponentInParent<T>() : Ref<T>{};
    }

private:
    friend class Component;
    friend class Lifecycle;
    friend class TreeBuilder;
    using Siblings = std::vector<std::unique_ptr<GameObject>>;

    explicit GameObject(std::string name);
    Siblings& GetSiblings() const;
    void MoveTo(GameObject* newParent, Scene* newScene);
    std::unique_ptr<GameObject> Detach();
    void InvalidateTransform();
    void SetDepth(int value);
    const Mat4& RefreshWorldMatrix() const;
    bool IsWorldIdentity() const {
        WorldMatrix();
        return isWorldIdentity;
    }

    // A change of a local transform marks the object moved and counts a change for every depth below its own. A matrix
    // checked since the last change above its depth, and not moved itself, is current; otherwise it compares the stamp
    // of its parent's matrix with the one it was built from. So a change touches one object, and what lies below finds
    // out when it is next asked, by walking up only as far as the depth that changed: a customer's step leaves the
    // customers beside it and the objects above them alone. Objects deeper than the last depth share its count.
    static constexpr int kDepthCounts = 16;
    static constexpr uint64_t kNeverChecked = ~uint64_t{0};
    static inline std::array<uint64_t, kDepthCounts> changesAbove{};
    // Whether any matrix was checked since a change was last counted, and if none was, the shallowest count moved
    // since: a matrix holds a count only once it has been checked at it, so a change at or below the depths already
    // counted tells no matrix anything new. A crowd's step moves one customer after another, reading no matrix between.
    static inline bool checkedSinceCounted = true;
    static inline int countedFrom = kDepthCounts;
    static inline uint64_t lastMatrixStamp = 0;

    std::string name, tag;
    Layer layer = Layer::Default;
    bool activeSelf = true, activeInHierarchy = false;
    mutable bool isMatrixStale = true, isWorldIdentity = false;
    // Its depth in the tree, and the count it reads in changesAbove.
    int depth = 0, depthBucket = 0;
    uint32_t componentsRevision = 0;
    // The count of changes above when the matrix was last known to be current; its own stamp, and its parent's when
    // it was built.
    mutable uint64_t matrixCheckedAt = kNeverChecked, matrixStamp = 0, parentStampUsed = 0;
    GameObject* parent = nullptr;
    Scene* scene = nullptr;  // roots only
    Siblings children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const Node> source;
    Vec3 localPosition, localScale{1};
    Quat localRotation;
    mutable Mat4 worldMatrix;
};

}  // namespace Engine
