// The render state: a canvas and the drawing parameters that go with it. One
// process-wide current state (a null canvas, meaning the screen, and the
// default parameters at start-up) and a stack of 64 saved states.
//
// Rules:
// - UI thread only, no lock. Code on the loading thread draws with its own
//   canvas and its own copy of GetDefaultDrawParams() and never touches the
//   current state or the stack.
// - Every push is matched by a pop in the same function. A push beyond 64 is
//   ignored with a log line, and so is the pop that matches it, so the states
//   below it stay intact. A pop on an empty stack does nothing.
// - Change the current parameters only between a push and its pop; otherwise
//   copy them (DrawParams::Copy) first.
#pragma once

#include "Graphics/DrawParams.h"

namespace Brantle::Graphics
{
class ICanvas;

struct RenderState
{
    ICanvas* canvas = nullptr; // null means the screen
    DrawParams params;

    RenderState() = default;
    RenderState(ICanvas* canvas_, const DrawParams& params_) : canvas(canvas_), params(params_) {}

    // The state's canvas, or GetScreenCanvas() when it is null.
    ICanvas* GetCanvas() const;
};

// Saved states the stack holds.
constexpr int RenderStateStackSize = 64;

// The default parameters, built once on first use; read-only.
const DrawParams& GetDefaultDrawParams();

// The current state: the same object for the whole run.
RenderState& GetRenderState();
// Saves the current state on the stack, then makes state current.
void PushRenderState(const RenderState& state);
// Makes the state saved by the matching push current again.
void PopRenderState();
// Saved states on the stack (0 .. RenderStateStackSize).
int GetRenderStateDepth();

// GetRenderState().GetCanvas().
ICanvas* GetCurrentCanvas();
// The current state's parameters (see the rules above before changing them).
DrawParams* GetCurrentDrawParams();

// The canvas that stands for the screen: the window's canvas proxy, which
// forwards to whichever screen canvas is current. Null until the window
// registers it; drawing on a null canvas draws nothing (result 1).
ICanvas* GetScreenCanvas();
// Called by the window with its proxy when it is built, and with null when it
// goes away.
void SetScreenCanvas(ICanvas* canvas);
} // namespace Brantle::Graphics
