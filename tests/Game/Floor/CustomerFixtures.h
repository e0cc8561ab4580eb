// The first career level of the data set on the play harness, with a clock
// the test moves for the level's hold timing and helpers that put customers
// of a controlled type, stations and goods on the floor.
#pragma once

#include "Game/Level/EmptyFloor.h"
#include "Game/Level/StraightToPlay.h"
#include "Game/PlayHarness.h"

#include "Floor/Customer.h"
#include "Floor/CustomerCart.h"
#include "Floor/CustomerFactory.h"
#include "Floor/CustomerStation.h"
#include "Floor/CustomerTray.h"
#include "Floor/GamePiece.h"
#include "Foundation/GameDefinitions.h"
#include "Framework/Application.h"
#include "Framework/ObjectDatabase.h"
#include "Level/GameMode.h"
#include "Level/LevelManager.h"
#include "Level/QuillbeckLevel.h"
#include "Level/TutorialEventManager.h"
#include "Platform/IClock.h"

#include <gtest/gtest.h>

namespace CustomerFloor
{
using Brantle::Vector2;
using namespace Quillbeck;

class StepClock : public Brantle::Platform::IClock
{
public:
    std::uint32_t GetMilliseconds() override { return now; }
    void Sleep(std::uint32_t milliseconds) override { now += milliseconds; }

    // Close to the wrap, so that the level's differences must be wrap-safe.
    std::uint32_t now = 0xFFFFFF00u;
};

class FloorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Brantle::Application::GetInstance()->SetClock(&clock);
        LevelTest::PlayCareerLevel(harness, 0, 0);
        harness.Step();
        LevelTest::ClearLayoutFloor(harness);
        ASSERT_NE(Level(), nullptr);
        ASSERT_TRUE(Level()->IsLoaded()) << harness.Log();
        // Tutorial pointers would cover the floor and stop its clock.
        TutorialEventManager::Instance()->SetActive(false);
        // Only the test's own customers: a type with fixed times and no requests.
        std::vector<float> ratios(CustomerType::Count, 0.0f);
        ratios[CustomerType::SoccerMom1] = 1.0f;
        CustomerFactory::Instance().SetCustomerRatios(ratios);
        saved = Type();
        CustomerTypeData& t = Type();
        t.patientTime = {10.0f, 10.0f};
        t.impatientTime = {4.0f, 4.0f};
        t.veryImpatientTime = 2.0f;
        t.requestTime = {3.0f, 3.0f};
        t.requestTimeFade = 1.0f;
        t.requestGap = {2.0f, 2.0f};
        t.requestChance = {0.0f, 0.0f, 0.0f};
        t.objectRequestChance = 0.0f;
        t.oneTimeRequestFlag = false;
    }
    void TearDown() override
    {
        Type() = saved;
        Brantle::Application::GetInstance()->SetClock(nullptr);
    }

    static CustomerTypeData& Type()
    {
        return CustomerFactory::Instance().GetTypeData(CustomerType::SoccerMom1);
    }
    QuillbeckLevel* Level() const { return harness.FindAs<QuillbeckLevel>("QuillbeckLevel"); }
    static Brantle::ObjectDatabase* Screen() { return Brantle::ObjectDatabase::GetCurrent(); }

    // The first station state of the loaded table with that cart size.
    static int StateOfSize(int columns, int rows)
    {
        for (int i = 0; i < CustomerStationState::GetCount(); ++i)
            if (CustomerStationState::GetEntry(i).columns == columns &&
                CustomerStationState::GetEntry(i).rows == rows)
                return i + 1;
        ADD_FAILURE() << "no station state of " << columns << " x " << rows;
        return 0;
    }

    // A station with a customer standing at it.
    CustomerStation* AddStation(float x, float y, int columns = 3, int rows = 3, bool expectCustomer = true)
    {
        auto* station = new CustomerStation(StateOfSize(columns, rows), false);
        Screen()->AddObject(station);
        station->SetLocation(Vector2<float>(x, y));
        station->CreateNewCustomer();
        // The cart stands in its place at once rather than dropping in.
        if (CustomerCart* cart = station->GetCart())
        {
            cart->ClearTasks();
            cart->SetLocation(station->GetCartPlace());
        }
        if (expectCustomer)
        {
            EXPECT_NE(station->GetCustomer(), nullptr);
        }
        return station;
    }

    // A piece lying on the floor with its top-left corner at (x, y).
    static GamePiece* AddPiece(int shape, int color, float x, float y)
    {
        auto* piece = new GamePiece(nullptr, shape, color, ShapeMasks[shape]);
        Screen()->AddObject(piece);
        piece->SetLocation(Vector2<float>(x, y));
        return piece;
    }

    static Vector2<float> Centre(const MyMovingObject& object)
    {
        const Brantle::Rect<float>& b = object.GetBounds();
        return Vector2<float>(b.x + b.width / 2.0f, b.y + b.height / 2.0f);
    }

    int CountSound(const std::string& name) const
    {
        int count = 0;
        for (const auto& slot : harness.SoundsNamed(name))
            if (slot.name == name)
                ++count;
        return count;
    }

    StepClock clock;
    CustomerTypeData saved;
    GameTest::PlayHarness harness;
};
} // namespace CustomerFloor
