// The request both movie screens play: the movie's name, its sound on unless
// the effects are muted, at the effects volume.
#pragma once

#include "Foundation/FlashMovieSettings.h"

#include <string>

namespace Quillbeck
{
FlashMovieSettings MakeMovieRequest(const std::wstring& movieName);
} // namespace Quillbeck
