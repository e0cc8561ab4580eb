/*
 * Supplies the engine application with a plain, newly allocated engine window.
 */
#include "GameApplication.h"

#include "Framework/Window.h"

namespace Quillbeck
{
Brantle::Window* GameApplication::CreateWindow()
{
    return new Brantle::Window();
}
} // namespace Quillbeck
