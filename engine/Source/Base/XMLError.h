// The XML pull parser's error: a malformed document or a stream that fails
// while being read. The message starts with the stream's name and ": ".
#pragma once

#include "Base/EngineError.h"

namespace Brantle
{
class xml_error : public engine_error
{
public:
    using engine_error::engine_error;
};
} // namespace Brantle
