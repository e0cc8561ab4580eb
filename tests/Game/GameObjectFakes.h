// Small game objects for the tests: a moving object that counts its location
// calls and notes its deletion, and a clickable button that records its events.
#pragma once

#include "Foundation/ClickableObject.h"
#include "Foundation/MyMovingObject.h"

#include <functional>
#include <string>
#include <vector>

namespace GameTest
{
using namespace Quillbeck;
using Brantle::Rect;
using Brantle::Vector2;

// Counts SetLocation calls, and on destruction appends its label to the list it was given, so
// tests can see which objects were deleted and in what order.
class SpyObject : public MyMovingObject
{
public:
    explicit SpyObject(std::vector<std::string>* deleted = nullptr, std::string label = std::string())
        : m_deleted(deleted), m_label(std::move(label))
    {
    }
    ~SpyObject() override
    {
        // With the default null list, deletion is not recorded.
        if (m_deleted)
            m_deleted->push_back(m_label);
    }
    void SetLocation(const Vector2<float>& location) override
    {
        ++locationCalls;
        // Forwards to the base so the spy changes no behaviour beyond the count.
        MyMovingObject::SetLocation(location);
    }

    int locationCalls = 0;

private:
    std::vector<std::string>* m_deleted;
    std::string m_label;
};

// Each event handler appends "label:event" to a journal shared with the test and returns answer,
// so a test decides whether every event is reported as handled.
class TestButton : public MyMovingObject, public ClickableObject<TestButton>
{
public:
    TestButton(std::vector<std::string>& journal, std::string label, float depth, Rect<float> bounds,
               bool registerNow = true)
        : MyMovingObject(depth), ClickableObject<TestButton>(registerNow), m_journal(journal),
          m_label(std::move(label))
    {
        // The bounds are set in the body, after both bases have been built.
        SetBounds(bounds);
    }

    bool OnPress(const Vector2<float>&) override { return Note("press"); }
    bool OnMouseLeave(const Vector2<float>&) override { return Note("leave"); }
    bool OnMouseEnter(const Vector2<float>&) override { return Note("enter"); }
    bool OnReleaseOutside(const Vector2<float>&) override { return Note("releaseOutside"); }
    bool OnClick(const Vector2<float>&) override
    {
        // The callback runs before the journal line, so anything it journals appears ahead of
        // "label:click".
        if (onClick)
            onClick();
        return Note("click");
    }

    bool answer = true;
    std::function<void()> onClick;

private:
    bool Note(const char* what)
    {
        m_journal.push_back(m_label + ":" + what);
        return answer;
    }

    // The button holds a reference, so the journal must outlive it.
    std::vector<std::string>& m_journal;
    std::string m_label;
};
} // namespace GameTest
