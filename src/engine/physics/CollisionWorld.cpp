/*
 * Changed colliders gather in a set, and `Refresh` turns it into leaves of the trees by taking
 * each body out and placing it anew. Both steps leave a trail, `unplaced` and `unsearched`, from
 * which `ReportTriggers` brings the list of pairs up to date without searching again for bodies
 * that stood still. Differences between the sorted old and new pairs become the exit and enter
 * calls.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"

namespace plinth::inline engine {

CollisionWorld::CollisionWorld() {
    Engine::Current().On(FramePhase::Animation).Add(this, &CollisionWorld::ReportTriggers);
}

void CollisionWorld::Update(Collider& collider) {
    const auto [entry, isNew] = bodies.try_emplace(&collider);
    if (isNew)
        entry->second = {.collider = collider, .order = nextOrder++};
    // The address stays good while the map grows, as `std::unordered_map` does not move its
    // elements on rehashing.
    changed.insert(&entry->second);
}

void CollisionWorld::Remove(const Collider& collider) {
    const auto entry = bodies.find(&collider);
    if (entry == bodies.end())
        return;

    // Must come before the erase: the tree, `triggers` and `unsearched` may all still point to
    // this body.
    Unplace(entry->second);
    changed.erase(&entry->second);
    bodies.erase(entry);
}

void CollisionWorld::Refresh() {
    if (changed.empty())
        return;

    for (Body* body : std::exchange(changed, {})) {
        Unplace(*body);
        Place(*body);
    }
    for (BoundsTree<Body>& tree : trees)
        tree.Balance();
}

std::vector<std::shared_ptr<const CollisionMesh>> CollisionWorld::MeshesOn(LayerMask layers) const {
    std::vector<std::shared_ptr<const CollisionMesh>> meshes;
    for (const auto& [collider, body] : bodies) {
        // A body without a leaf may have no shape to read. Colliders that share a mesh each add
        // it, so the result can hold duplicates.
        if (body.leaf && layers.Contains(body.layer))
            meshes.push_back(body.shape->SharedMesh());
    }
    return meshes;
}

void CollisionWorld::Place(Body& body) {
    const SceneObject& object = body.collider->Object();
    const Collider::LocalShape local = body.collider->Shape();
    const Mat4 matrix = object.LocalToWorld() * local.placement;
    if (!local.mesh)
        return;

    body.shape.emplace(local.mesh, matrix);
    body.filled = local.filled;
    body.trigger = body.collider->IsTrigger();
    body.solid = body.collider->WorldSolid(local, matrix);
    body.bounds = body.shape->WorldBounds();
    if (body.solid.kind != Solid::Kind::Surface) {
        // A round volume keeps its roundness under uneven scale, where its mesh does not.
        const OrientedBox box = body.solid.Enclosure(nullptr);
        const DVec3 reach = ReachOf(box.HalfAxes());
        // The bounds cover both the mesh and the round volume, so a search by either misses
        // nothing.
        body.bounds.Encapsulate(Bounds{Vec3(box.center - reach), Vec3(box.center + reach)});
    }
    body.layer = object.Layer();
    // A body with bounds that are not finite keeps a null leaf: it stays in `bodies`, but no
    // search meets it.
    if (IsFinite(body.bounds.min) && IsFinite(body.bounds.max)) {
        body.leaf = trees[body.layer.value].Insert(body.bounds, body);
        unsearched.insert(&body);
        if (body.trigger)
            triggers.push_back(&body);
    }
}

void CollisionWorld::Unplace(Body& body) {
    if (!body.leaf)
        return;
    // Layer and trigger flag are still those of the last placing here, which is where the body has
    // to be taken out.
    trees[body.layer.value].Remove(std::exchange(body.leaf, nullptr));
    unsearched.erase(&body);
    // The order is kept instead of a pointer because the body may be erased before the next
    // report; orders are not given out twice.
    unplaced.push_back(body.order);
    if (body.trigger)
        std::erase(triggers, &body);
}

void CollisionWorld::ReportTriggers() {
    Refresh();
    // The trail can be dropped without a search, since a trigger placed later searches for its own
    // partners.
    if (triggers.empty() && overlaps.empty()) {
        unsearched.clear();
        unplaced.clear();
        return;
    }

    FindOverlaps();
    news.clear();
    // Walks two sorted lists side by side. With (1,4), (2,3) before and (2,3), (2,5) now, (1,4) is
    // an exit, (2,3) is passed over and (2,5) is an entry.
    for (auto before = overlaps.begin(), now = found.begin(); before != overlaps.end() || now != found.end();) {
        if (now == found.end() || (before != overlaps.end() && before->Key() < now->Key())) {
            if (IsSameBody(before->a, before->first) && IsSameBody(before->b, before->second))
                news.emplace_back(*before, false);
            ++before;
        } else if (before == overlaps.end() || now->Key() < before->Key()) {
            news.emplace_back(*now, true);
            ++now;
        } else {
            ++before, ++now;
        }
    }
    std::swap(overlaps, found);

    const auto tell = [](const Ref<Collider>& self, const Ref<Collider>& other, bool entered) {
        if (!self || !other)
            return;
        for (const Ref<Component>& component : self->Object().GetComponents<Component>()) {
            // Checked anew for each component, as an earlier handler may have destroyed or
            // disabled what follows.
            if (component && other && component->IsActiveAndEnabled())
                Guarded([&] { entered ? component->OnTriggerEnter(*other) : component->OnTriggerExit(*other); });
        }
    };
    // Exits first, so that a collider that moves from one volume into the next leaves before it arrives.
    for (bool entered : {false, true}) {
        for (const auto& [pair, isEntry] : news) {
            if (isEntry == entered) {
                tell(pair.a, pair.b, entered);
                tell(pair.b, pair.a, entered);
            }
        }
    }
}

void CollisionWorld::FindOverlaps() {
    // What has stayed where it was overlaps as it did.
    std::ranges::sort(unplaced);
    const auto isUnplaced = [&](std::uint64_t order) { return std::ranges::binary_search(unplaced, order); };
    found.clear();
    for (const TriggerPair& pair : overlaps) {
        // If body 3 has moved, its pair (3,7) is dropped here and found again by its search if it
        // still holds, so nothing is reported for it.
        if (!isUnplaced(pair.first) && !isUnplaced(pair.second))
            found.push_back(pair);
    }
    unplaced.clear();

    for (const Body* body : std::exchange(unsearched, {}))
        FindOverlapsOf(*body);
    // Two bodies that have both changed find each other.
    std::ranges::sort(found, {}, &TriggerPair::Key);
    const auto repeated = std::ranges::unique(found, {}, &TriggerPair::Key);
    found.erase(repeated.begin(), repeated.end());
}

void CollisionWorld::FindOverlapsOf(const Body& body) {
    const auto visit = [&](const Body& other) {
        // Between two triggers the lower order takes the trigger's part, whichever of them is
        // searching. A body that meets itself passes neither test.
        if (body.trigger && (!other.trigger || body.order < other.order))
            TestPair(body, other);
        else if (other.trigger && (!body.trigger || other.order < body.order))
            TestPair(other, body);
    };
    Search({.origin = DVec3(body.bounds.Center())}, DVec3(body.bounds.Extents()), LayerMask::All(), visit);
}

void CollisionWorld::TestPair(const Body& trigger, const Body& other) {
    // Without a body on either side, every zone would report the floor; the parts of one body are one thing.
    const Rigidbody *triggerBody = BodyOf(*trigger.collider), *otherBody = BodyOf(*other.collider);
    if ((!triggerBody && !otherBody) || triggerBody == otherBody ||
        &other.collider->Object() == &trigger.collider->Object())
        return;
    if (!Overlap(trigger.solid, &*trigger.shape, other.solid, &*other.shape))
        return;

    // Lower order first gives a pair the same key from either side, which sorting and removing
    // repeats rely on.
    if (trigger.order < other.order)
        found.push_back({trigger.order, other.order, trigger.collider, other.collider});
    else
        found.push_back({other.order, trigger.order, other.collider, trigger.collider});
}

bool CollisionWorld::IsSameBody(const Ref<Collider>& collider, std::uint64_t order) const {
    if (!collider)
        return false;
    const auto entry = bodies.find(collider.Get());
    // A collider removed and added again has a new order, so it does not pass for the body in the
    // old pair.
    return entry != bodies.end() && entry->second.order == order && entry->second.leaf;
}

}  // namespace plinth::inline engine
