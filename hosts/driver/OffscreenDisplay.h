#pragma once

#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/gl/HeadlessContext.h"
#include "hosts/driver/Display.h"

namespace plinth::host {

/// A display that nobody sees, and that needs no window system.
class OffscreenDisplay final : public Display {
public:
    explicit OffscreenDisplay(IVec2 size) : size(size) {}

    IVec2 Size() const override { return size; }
    void Resize(IVec2 value) override { size = value; }
    void Present() override { FinishDrawing(); }

private:
    HeadlessContext context;
    IVec2 size;
};

}  // namespace plinth::host
