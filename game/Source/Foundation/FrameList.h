// The frame-list text of a sprite animation: image indices and ranges
// separated by commas, such as "0-3, 5, 9-7" (0 1 2 3 5 9 8 7). Blanks and
// tabs may stand anywhere between tokens, a line feed starts a new line.
//
//   list := nothing | item (',' item)*
//   item := int | int '-' int        (a range counts down when the second is smaller)
//
// Errors are engine_error with these texts (S the whole text, L and P the line
// and the column of the offending token; an integer token's column is the one
// just after its last digit, the end of the text is the token "<end of list>"):
//   unrecognized token 'C' in sprite animation frame list string "S" (line L, pos P)
//   illegal token 'T' in sprite animation frame list string "S" (line L, pos P).
// The illegal-token text ends in a full stop and a blank, followed by
// "(Expected ',')." or "(Expected an integer)." where one was needed,
// "(Integer out of range)." for digits beyond the int range, or
// "(Too many frames)." when the list passes MaxFrameCount frames; a list
// that starts with a wrong token has nothing after the blank.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Quillbeck
{
// More frames than any image list holds; keeps a mistyped range such as
// "0-999999999" from asking for gigabytes.
constexpr std::size_t MaxFrameCount = 65536;

// The frames of the text in play order; empty for a text of blanks only.
// Throws engine_error (above).
std::vector<int> ParseFrameList(const std::string& text);

// Appends first, first+1 ... last (or counting down when last < first), both
// included. Throws engine_error "too many frames in sprite animation "<name>""
// when frames would grow beyond MaxFrameCount.
void AppendFrameRange(std::vector<int>& frames, int first, int last, const std::string& animationName);
} // namespace Quillbeck
