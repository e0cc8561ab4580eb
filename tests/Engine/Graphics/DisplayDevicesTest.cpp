/*
 * Tests the global display device table that EnumerateDisplayDevices fills from a fake display
 * system, and the pick that ChooseDevice makes from it. The table outlives any one call, so the
 * fixture empties it before and after every test. Each test sets the fake's adapters, enumerates,
 * then reads the table through GetDeviceList or ChooseDevice. The cases cover the preference order
 * of device kinds, a chip the choice must pass over, which modes are kept and how they are sorted,
 * the result codes when nothing is found or accepted, and the 20-entry cap.
 */
#include "Graphics/DisplayDevices.h"

#include "Base/Log.h"
#include "Engine/Graphics/DisplayFakes.h"

#include <gtest/gtest.h>

namespace Brantle::Graphics
{
namespace
{
using Platform::DeviceKind;
using Testing::FakeDisplaySystem;
using Testing::MakeAdapter;
using Testing::MakeDevice;

class DisplayDevicesTest : public ::testing::Test
{
protected:
    // Without emptying the table in both places, devices from one test would stay visible in the
    // next.
    DisplayDevicesTest() { FreeDeviceList(); }
    ~DisplayDevicesTest() override { FreeDeviceList(); }

    // Replaces the fake's adapters and enumerates again, returning the result code.
    std::int32_t Enumerate(std::vector<Platform::AdapterInfo> adapters)
    {
        system.adapters = std::move(adapters);
        return EnumerateDisplayDevices(system);
    }

    static Platform::DrawingDeviceInfo BrokenChip()
    {
        // A hardware device with this name. Together with the adapter identifier set in the test,
        // it is the one the hardware choice must skip.
        return MakeDevice("MOBILITY RADEON 7500C", DeviceKind::Hardware);
    }

    FakeDisplaySystem system;
};

TEST_F(DisplayDevicesTest, ChoiceFollowsThePreferenceOrder)
{
    struct Case
    {
        std::vector<DeviceKind> kinds;
        bool softwareOnly;
        const char* expected; // null: nothing can be chosen
    };
    // The order is PreferredHardware, then Hardware, then Software, then Reference. With
    // softwareOnly, the hardware kinds are skipped, Software beats Reference, and a list with
    // hardware alone gives NoChoice.
    const Case cases[] = {
        {{DeviceKind::Software, DeviceKind::Hardware, DeviceKind::PreferredHardware},
         false,
         "PreferredHardware"},
        {{DeviceKind::Software, DeviceKind::Hardware}, false, "Hardware"},
        {{DeviceKind::Hardware, DeviceKind::Software, DeviceKind::Reference}, true, "Software"},
        {{DeviceKind::Hardware, DeviceKind::Reference}, true, "Reference"},
        {{DeviceKind::Hardware}, true, nullptr},
    };
    // Indexed by each kind's underlying value, so this order must match DeviceKind's.
    const char* names[] = {"PreferredHardware", "Hardware", "Software", "Reference"};
    for (const Case& c : cases)
    {
        std::vector<Platform::DrawingDeviceInfo> devices;
        for (DeviceKind kind : c.kinds)
            devices.push_back(MakeDevice(names[static_cast<int>(kind)], kind));
        ASSERT_EQ(Enumerate({MakeAdapter(devices)}), DeviceResultOk);
        DisplayDeviceRecord* chosen = nullptr;
        const std::int32_t result = ChooseDevice(&chosen, c.softwareOnly);
        if (!c.expected)
        {
            EXPECT_EQ(result, DeviceResultNoChoice);
            continue;
        }
        ASSERT_EQ(result, DeviceResultOk);
        EXPECT_EQ(chosen->description, c.expected);
        // Every chosen device in these cases is marked windowed.
        EXPECT_TRUE(chosen->windowed);
    }
    // A null out pointer gives InvalidArgument instead of a choice.
    EXPECT_EQ(ChooseDevice(nullptr, false), DeviceResultInvalidArgument);
}

TEST_F(DisplayDevicesTest, TheBrokenChipIsNeverTheHardwareChoice)
{
    Platform::AdapterInfo adapter = MakeAdapter({BrokenChip(), MakeDevice("software", DeviceKind::Software)});
    // With this identifier and revision 0, the hardware device is passed over for the software one
    // and a warning is logged.
    adapter.identifier = {"driver", "MOBILITY RADEON 7500C", 0x1002, 0x4C57, 0x01491028, 0};
    ASSERT_EQ(Enumerate({adapter}), DeviceResultOk);
    Log::Capture log;
    DisplayDeviceRecord* chosen = nullptr;
    ASSERT_EQ(ChooseDevice(&chosen, false), DeviceResultOk);
    EXPECT_EQ(chosen->description, "software");
    EXPECT_TRUE(log.Contains("Broken 3D Hardware: ATI Mobility Radeon 7500C fails to manage texture memory "
                             "correctly causing display corruption.\n"));

    // Another revision of the chip, or ids the platform cannot tell, are fine.
    adapter.identifier.revision = 1;
    // At revision 1 the same adapter's hardware device is chosen.
    ASSERT_EQ(Enumerate({adapter}), DeviceResultOk);
    ASSERT_EQ(ChooseDevice(&chosen, false), DeviceResultOk);
    EXPECT_TRUE(chosen->hardware);
}

TEST_F(DisplayDevicesTest, RecordsModesTheDeviceCanDrawTo)
{
    Platform::DrawingDeviceInfo only16 = MakeDevice("only16", DeviceKind::Hardware);
    // 16-bit only, so of the five modes just the three 16-bit ones are kept.
    only16.renderDepths = Platform::RenderDepth::Bits16;
    Platform::DrawingDeviceInfo only8 = MakeDevice("only8", DeviceKind::Software);
    only8.renderDepths = Platform::RenderDepth::Bits8;
    Platform::AdapterInfo adapter = MakeAdapter({only16, only8});
    adapter.modes = {{800, 600, 32, 0, false},
                     {640, 480, 16, 0, false},
                     {640, 480, 8, 0, false},
                     {640, 400, 16, 0, false},
                     {800, 600, 16, 0, false}};
    ASSERT_EQ(Enumerate({adapter}), DeviceResultOk);

    DisplayDeviceRecord* records = nullptr;
    int count = 0;
    GetDeviceList(&records, &count);
    ASSERT_EQ(count, 1); // the 8-bit-only device has no mode
    EXPECT_EQ(records[0].description, "only16");
    ASSERT_EQ(records[0].modeCount, 3);
    EXPECT_EQ(records[0].modes[0].height, 400); // by width, then height, then depth
    EXPECT_EQ(records[0].modes[1].height, 480);
    EXPECT_EQ(records[0].modes[2].width, 800);
    EXPECT_TRUE(records[0].fullscreenMode.IsZero()); // no 640 x 480 x 32

    // The default adapter modes include 640 x 480 x 32, which becomes the fullscreen mode.
    ASSERT_EQ(Enumerate({MakeAdapter({MakeDevice("hw", DeviceKind::Hardware)})}), DeviceResultOk);
    GetDeviceList(&records, &count);
    EXPECT_EQ(records[0].fullscreenMode.width, 640);
    EXPECT_EQ(records[0].modes[static_cast<std::size_t>(records[0].currentMode)].bitsPerPixel, 32);
}

TEST_F(DisplayDevicesTest, ResultsWhenNothingIsFoundOrAccepted)
{
    // No adapters gives NoDevices; adapters whose devices all fail the checks give NoneAccepted.
    EXPECT_EQ(Enumerate({}), DeviceResultNoDevices);
    Platform::DrawingDeviceInfo only8 = MakeDevice("only8", DeviceKind::Software);
    only8.renderDepths = Platform::RenderDepth::Bits8;
    EXPECT_EQ(Enumerate({MakeAdapter({only8})}), DeviceResultNoneAccepted);

    // A secondary adapter's software device is never used; the confirm function may refuse.
    EXPECT_EQ(Enumerate({MakeAdapter({MakeDevice("sw", DeviceKind::Software)}, false)}),
              DeviceResultNoneAccepted);
    system.adapters = {MakeAdapter({MakeDevice("sw", DeviceKind::Software)})};
    // A confirm function that returns -1 refuses every device, so the result is NoneAccepted.
    EXPECT_EQ(EnumerateDisplayDevices(system, [](const auto&, const auto&) { return -1; }),
              DeviceResultNoneAccepted);
}

TEST_F(DisplayDevicesTest, TheTableHoldsTwentyAndTheCountGoesWithTheList)
{
    std::vector<Platform::DrawingDeviceInfo> devices;
    // 25 devices on one adapter: the table keeps devices 0 to 19, and device 20, the first past
    // the cap, is logged as ignored.
    for (int i = 0; i < 25; ++i)
        devices.push_back(MakeDevice("device " + std::to_string(i), DeviceKind::Software));
    Log::Capture log;
    ASSERT_EQ(Enumerate({MakeAdapter(devices)}), DeviceResultOk);
    DisplayDeviceRecord* records = nullptr;
    int count = 0;
    GetDeviceList(&records, &count);
    EXPECT_EQ(count, DisplayDeviceTableSize);
    EXPECT_EQ(records[19].description, "device 19");
    EXPECT_TRUE(log.Contains("device table full (20 devices), device 20 on Primary ignored\n"));

    FreeDeviceList();
    // After freeing, a null record pointer is accepted and the count is 0. ChooseDevice then finds
    // nothing to pick.
    GetDeviceList(nullptr, &count);
    EXPECT_EQ(count, 0);
    DisplayDeviceRecord* chosen = nullptr;
    EXPECT_EQ(ChooseDevice(&chosen, false), DeviceResultNoChoice);
}
} // namespace
} // namespace Brantle::Graphics
