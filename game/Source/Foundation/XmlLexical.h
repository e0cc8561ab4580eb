// The text forms of the values in the game's XML data, shared by XmlReader and
// XmlWriter. Reading is strict: the whole text must be the value, with no
// white space around it.
//   bool:  "0" or "1" only.
//   int:   decimal, an optional sign, within the range of int.
//   float: decimal or exponent notation ("1.5", "-2", "3e-2"), finite and
//          within the range of float; "inf" and "nan" are refused.
// Writing: bool as "0"/"1", int in decimal, float with 7 significant digits
// in the shorter of fixed and exponent form (as "%.7g").
#pragma once

#include <string>
#include <string_view>

namespace Quillbeck::XmlLexical
{
bool Parse(std::string_view text, bool& value);
bool Parse(std::string_view text, int& value);
bool Parse(std::string_view text, float& value);

std::string Format(bool value);
std::string Format(int value);
std::string Format(float value);

// A number as a text stream writes it by default (floats with 6 significant
// digits), for messages.
std::string Describe(int value);
std::string Describe(float value);
} // namespace Quillbeck::XmlLexical
