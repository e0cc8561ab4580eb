// A movie of the career between levels (prologue, epilogues, a department's
// intro or outro). For now a stand-in: an empty screen that keeps the movie it
// was opened with, so that the career's flow can be played and checked.
#pragma once

#include "Framework/ApplicationMode.h"

#include <string>

namespace Quillbeck
{
class InterstitialMode : public Brantle::ApplicationMode
{
public:
    // movieSpec: a movie name, optionally followed by "/" and a value for the movie.
    explicit InterstitialMode(std::string movieSpec)
        : ApplicationMode(Brantle::ModeDrawKind::Modal), m_movieSpec(std::move(movieSpec))
    {
    }

    const std::string& GetMovieSpec() const { return m_movieSpec; }

private:
    std::string m_movieSpec;
};
} // namespace Quillbeck
