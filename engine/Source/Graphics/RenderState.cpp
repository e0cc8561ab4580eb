/*
 * Keeps the current render state, its saved copies and the registered screen canvas in one
 * function-local static made on first use. A push copies the current state into the next slot and
 * a pop copies it back, so the current object keeps its address for the whole run while its
 * contents change.
 */
#include "Graphics/RenderState.h"

#include "Base/Log.h"

namespace Brantle::Graphics
{
namespace
{
struct RenderStateStack
{
    RenderState current;
    RenderState saved[RenderStateStackSize];
    int depth = 0;
    // Pushes ignored because the stack was full; their pops are ignored too.
    int overflow = 0;
    ICanvas* screen = nullptr;
};

RenderStateStack& Stack()
{
    static RenderStateStack stack;
    return stack;
}
} // namespace

ICanvas* RenderState::GetCanvas() const
{
    // A null canvas is resolved at each call, so a state pushed before the window registers still
    // finds the screen later.
    return canvas ? canvas : GetScreenCanvas();
}

const DrawParams& GetDefaultDrawParams()
{
    static const DrawParams defaults;
    return defaults;
}

RenderState& GetRenderState()
{
    return Stack().current;
}

void PushRenderState(const RenderState& state)
{
    RenderStateStack& stack = Stack();
    if (stack.depth >= RenderStateStackSize)
    {
        ++stack.overflow;
        BRANTLE_LOG("Graphics: render-state stack is full (%d states), push ignored\n", RenderStateStackSize);
        return;
    }
    stack.saved[stack.depth++] = stack.current;
    stack.current = state;
}

void PopRenderState()
{
    RenderStateStack& stack = Stack();
    // Example: at depth 64, two more pushes make overflow 2; the next two pops only count it down
    // and the third restores saved[63].
    if (stack.overflow > 0)
    {
        --stack.overflow;
        return;
    }
    if (stack.depth <= 0)
        return;
    stack.current = stack.saved[--stack.depth];
}

int GetRenderStateDepth()
{
    return Stack().depth;
}

ICanvas* GetCurrentCanvas()
{
    return GetRenderState().GetCanvas();
}

DrawParams* GetCurrentDrawParams()
{
    return &GetRenderState().params;
}

ICanvas* GetScreenCanvas()
{
    return Stack().screen;
}

void SetScreenCanvas(ICanvas* canvas)
{
    Stack().screen = canvas;
}
} // namespace Brantle::Graphics
