/*
 * Checks IsBrowsableUrl against a table of inputs. Only http or https URLs that name a host are
 * accepted, in either letter case. Other schemes, relative or host-less forms, leading characters,
 * whitespace, control characters and byte sequences that are not UTF-8 are all refused.
 */
#include "Platform/UrlLauncher.h"

#include <gtest/gtest.h>

using Brantle::Platform::IsBrowsableUrl;

TEST(UrlLauncherTest, OnlyAbsoluteWebUrlsAreBrowsable)
{
    // An anonymous struct array keeps each case to one line: the URL and the verdict it must get.
    const struct
    {
        const char* url;
        bool browsable;
    } cases[] = {
        {"https://survey.example.com/quillbeck?v=1.1", true},
        {"HTTP://example.com", true},
        {"http://user@example.com:8080/a#b", true},
        {"https://example.com/caf\xC3\xA9", true},
        {"https://example.com/$(touch;x)", true}, // harmless: never seen by a shell
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"//example.com/", false},
        {"example.com", false},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"http:example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\tx", false},
        {"https://example.com/\nx", false},
        {"https://example.com/\x7F", false},
        {"https://example.com/\xC2\x85", false},     // C1 control
        {"https://example.com/\xC2\xA0", false},     // no-break space
        {"https://example.com/\xE3\x80\x80", false}, // ideographic space
        {"https://example.com/\xFF", false},         // not UTF-8
        {"-https://example.com", false},
    };
    // Each URL is streamed into the failure message, so a failing row names its own input.
    for (const auto& c : cases)
        EXPECT_EQ(IsBrowsableUrl(c.url), c.browsable) << c.url;
}
