// A movie file that breaks the format or one of the player's limits: a
// length, count, index or character id that does not fit. Thrown by the
// movie reader and the timeline; the player ends the movie with one log line.
#pragma once

#include <stdexcept>
#include <string>

namespace Quillbeck
{
class SwfError : public std::runtime_error
{
public:
    explicit SwfError(const std::string& what) : std::runtime_error(what) {}
};
} // namespace Quillbeck
