// The game's named constants, set from the file "constants.txt" next to the
// executable (section "Constants") when the game starts:
//   LAUNCH_SURVEY  int, 0 unless set: not 0 asks for the survey page at exit;
//   SURVEY_URL     text, empty unless set: that page.
#pragma once

#include "Base/NamedConstants.h"

namespace Quillbeck
{
extern Brantle::IntConstantDescriptor LAUNCH_SURVEY;
extern Brantle::StringConstantDescriptor SURVEY_URL;

// Opens SURVEY_URL in the browser when LAUNCH_SURVEY is not 0 and the URL is an
// absolute http or https URL without spaces or control characters; any other
// URL is refused with a log line. True when the browser was started. Called
// by the game's shutdown. Never throws.
bool LaunchSurveyIfRequested();
} // namespace Quillbeck
