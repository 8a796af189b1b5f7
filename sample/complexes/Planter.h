#pragma once

#include "engine/assets/Image.h"
#include "sample/complexes/Dice.h"
#include "sample/model/Complex.h"

namespace plinth::sample {

enum class Plant { Tree, FloweringTree, Bush };

/// Plants a complex that is otherwise laid out. Plants take root only in grass, clear of buildings and of each other.
class Planter {
public:
    explicit Planter(Complex& complex);

    /// Keeps a lawn open.
    void Spare(const Outline& outline);
    void Row(Plant plant, const Path& path, float spacing);
    /// Adds about `count` plants, in clumps.
    void Groves(Plant plant, int count);
    /// Bushes before the fronts of the buildings.
    void FrontGardens(float spacing);

private:
    bool TryPlant(Plant plant, Vec2 point);
    bool IsFree(Vec2 point) const;
    void Paint(const Outline& outline, Color color);

    Complex& complex;
    Rect area;
    /// White where there is room.
    Image room;
    Dice dice;
};

}  // namespace plinth::sample
