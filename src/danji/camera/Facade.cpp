#include "danji/camera/Facade.h"

#include "framework/util/DanjiLayer.h"

namespace plinth::danji {

RaycastHit RaycastHull(const Ray& ray) {
    return Physics::Raycast(ray, Infinity, LayerMask::Of(DanjiLayer::DanjiHoHullMesh));
}

RaycastHit FindFacade(const Bounds& building, Vec3 offset, float height) {
    // The hull's walls are upright, so its middle stands for every height. A long building reaches beyond the orbit.
    const Vec3 outward = Normalized(WithY(offset, 0));
    RaycastHit hit =
        RaycastHull({building.Center() + outward * std::max(Length(offset), LargerSide(building)), -outward});
    hit.point.y = height;
    return hit;
}

float LargerSide(const Bounds& building) {
    return std::max(building.Size().x, building.Size().z);
}

}  // namespace plinth::danji
