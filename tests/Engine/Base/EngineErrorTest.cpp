/*
 * Checks the text built by win32_error and com_error, along with the file, line and code each one
 * stores.
 */
#include "Base/EngineError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

using namespace Brantle;

TEST(EngineErrorTest, MessagesCarryTheCodeAndItsText)
{
    const win32_error denied("Here.cpp", 12, EACCES, "Open");
    // The text is the message, the decimal code in parentheses, a newline, then the standard
    // library's description of the code.
    EXPECT_EQ(std::string(denied.what()),
              "Open (Win32 Error " + std::to_string(EACCES) + ")\n" + std::strerror(EACCES));
    EXPECT_STREQ(denied.GetFile(), "Here.cpp");
    EXPECT_EQ(denied.GetLine(), 12);

    // Lower-case hexadecimal without leading zeros, then the explanation.
    struct Case
    {
        std::uint32_t hresult;
        const char* prefix;
    };
    const Case cases[] = {
        {0x887601C2u, "EndScene failed (HRESULT 0x887601c2)\n"},
        {0x00000ABCu, "EndScene failed (HRESULT 0xabc)\n"},
    };
    for (const Case& c : cases)
    {
        const com_error error("There.cpp", 7, c.hresult, "EndScene failed");
        const std::string text = error.what();
        // rfind with position 0 tests that the text starts with the prefix; the description after
        // it is not fixed.
        EXPECT_EQ(text.rfind(c.prefix, 0), 0u) << text;
        EXPECT_GT(text.size(), std::strlen(c.prefix)) << "an explanation follows";
        EXPECT_EQ(error.GetHResult(), c.hresult);
    }
}
