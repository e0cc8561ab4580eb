/*
 * Defines the game's two named constants. LaunchSurveyIfRequested is a no-op returning false while
 * LAUNCH_SURVEY is 0. Otherwise it passes SURVEY_URL, converted to UTF-8, to the platform's
 * browser launcher and returns that launcher's result.
 */
#include "Foundation/GameConstants.h"

#include "Base/Log.h"
#include "Base/TextConversion.h"
#include "Platform/UrlLauncher.h"

namespace Quillbeck
{
Brantle::IntConstantDescriptor LAUNCH_SURVEY(L"LAUNCH_SURVEY");
Brantle::StringConstantDescriptor SURVEY_URL(L"SURVEY_URL");

bool LaunchSurveyIfRequested()
{
    if (LAUNCH_SURVEY.GetValue() == 0)
        return false;
    BRANTLE_LOG("Survey: LAUNCH_SURVEY is %d, opening SURVEY_URL\n", LAUNCH_SURVEY.GetValue());
    return Brantle::Platform::OpenUrlInBrowser(Brantle::ToUtf8(SURVEY_URL.GetValue()));
}
} // namespace Quillbeck
